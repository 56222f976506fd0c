#pragma once

#include "engine/ui/button.h"
#include "engine/ui/value_controls.h"
#include "vorn/ui/clan/clan_screen.h"

namespace vorn {

class ClanAvatarSelector;
class IClan;

/// Founds a clan owned by the player: name, description, avatar and whether anyone may join.
class CreateClanForm : public IClanScreen {
public:
    void Show() override;
    bool ValidInputs() const;
    void CreateClan();
    void ReturnBack() { OnBack(); }

private:
    void OnBound() override;

    ui::Input nameInput;
    ui::Input descriptionInput;
    engine::Ref<ClanAvatarSelector> avatarSelector;
    ui::Toggle visibilityToggle;  ///< On for an open clan.
    ui::Button createButton;
    IClan* VornClan = nullptr;

    SCENE_FIELDS(nameInput, descriptionInput, avatarSelector, visibilityToggle, createButton)
    SCENE_OPERATIONS(CreateClan, ReturnBack)
};

}  // namespace vorn
