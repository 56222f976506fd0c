#pragma once

#include "core/buttons/brask_button.h"
#include "core/screens/view_componenet.h"
#include "engine/ui/text.h"

namespace core {

/// A popup with a back button and perhaps an action button, both wired only while it is open.
class BaseBraskPopup : public ViewComponenet {
protected:
    void OnEnable() override;
    virtual void OnActionButtonClicked() {}

    ui::Text questionText;
    engine::Ref<BraskButton> backButton;
    engine::Ref<BraskButton> actionButton;

private:
    SCENE_FIELDS(backButton)
    OPTIONAL_SCENE_FIELDS(questionText, actionButton)
};

/// Shows one text.
class InfoPopup : public BaseBraskPopup {
public:
    void SetData(std::string_view info);
};

/// Stands in for a feature that is not open yet.
class CoomingSoonPopup : public BaseBraskPopup {};

}  // namespace core
