#pragma once

#include "core/buttons/brask_button.h"
#include "core/screens/view_componenet.h"
#include "engine/ui/text.h"

namespace core {

NAMED_ENUM(CharacterNames, Vez);

/// A popup in which a character speaks. The derived popup wires `closeButton`.
class BraskPopup : public ViewComponenet {
public:
    /// Fills the popup without showing it.
    void SetData(std::string_view title, std::string_view question, CharacterNames characterName);
    /// The character's role.
    static std::string_view GetCharacterStats(CharacterNames name);

protected:
    ui::Text titleText;
    ui::Text questionText;
    ui::Text characterStatsText;
    ui::Text characterNameText;
    engine::Ref<BraskButton> closeButton;

private:
    SCENE_FIELDS(titleText, closeButton)
    OPTIONAL_SCENE_FIELDS(questionText, characterStatsText, characterNameText)
};

/// Shows a text with an OK button.
class SamplePopup : public BraskPopup {
public:
    using BraskPopup::SetData;

    /// OK runs the action, and the popup stays unless that hides it.
    void SetData(base::Callback<> action, std::string_view info);
    /// OK hides the popup.
    void SetData(std::string_view info, std::string_view title);

private:
    void OnEnable() override;
    void OnOkButtonClicked() { onClick(); }

    ui::Text infoText;
    engine::Ref<BraskButton> okButton;
    base::Callback<> onClick;

    SCENE_FIELDS(infoText, okButton)
};

}  // namespace core
