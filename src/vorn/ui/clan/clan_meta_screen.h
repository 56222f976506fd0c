#pragma once

#include "engine/ui/load_area.h"
#include "engine/ui/text.h"
#include "engine/ui/value_controls.h"
#include "vorn/core/records/clan/clan_details.h"
#include "vorn/ui/clan/clan_screen.h"

namespace vorn {

class ClanAvatarDrawer;
class ClanAvatarSelector;
class IClan;
class IProfile;

/// The player's own clan with its level, where its name, description, avatar and openness are
/// changed. Nothing shows until the clan's full information has arrived.
class ClanMetaScreen : public IClanScreen {
public:
    void Show() override;
    void EditDisplayNameHandler();
    void EditDescriptionHandler();
    void EditAvatarHandler();
    void SaveAvatarHandler();
    void CancelAvatarHandler();

private:
    void OnCreate() override;
    void Display(const ClanFullInfo& info);
    void DisplayLevel(const LevelInfo& level);
    void OnOpenChanged(bool on);

    engine::Object infoPanel;
    engine::Object editAvatarPanel;
    ui::LoadArea infoArea;
    ui::Text displayName;
    ui::Text members;
    ui::Text description;
    ui::Text level;
    ui::Text expirience;
    ui::Slider expSlider;
    engine::Ref<ClanAvatarDrawer> avatar;
    ui::Toggle isOpen;  ///< On for an open clan.
    engine::Ref<ClanAvatarSelector> avatarSelector;
    IClan* Clan = nullptr;
    IProfile* Profile = nullptr;
    ClanFullInfo ClanInfo;

    SCENE_FIELDS(infoPanel, editAvatarPanel, displayName, members, description, level, expirience,
                 expSlider, avatar, isOpen, avatarSelector, infoArea)
    SCENE_OPERATIONS(EditDisplayNameHandler, EditDescriptionHandler, EditAvatarHandler,
                     SaveAvatarHandler, CancelAvatarHandler)
};

/// The fill of a level bar, 0 to 1; full when the level has no width.
float LevelFill(const LevelInfo& level);

}  // namespace vorn
