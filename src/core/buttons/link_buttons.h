#pragma once

#include <string>

#include "core/buttons/brask_button.h"
#include "garage/model/loot_box_type.h"

namespace core {

/// A button that ignores the release that ends a drag.
class BraskButtonScroll : public BraskButton {
public:
    void OnClick() override;

protected:
    void OnEnable() override;

private:
    bool isDrag = false;
};

/// Opens a link in the app that handles it or, when none does, on the web.
class BraskLinkButton : public BraskButtonScroll {
public:
    void OnClick() override;

private:
    void OnBound() override;
    void OnApplicationPause(bool) override { leftApp = true; }
    void JoinDiscord();
    engine::Routine OpenLink();

    bool leftApp = false;
    std::string linkApp;
    std::string linkWeb;
    bool discord = false;    ///< Takes its links from the settings, and counts for the quest.
    bool moreGames = false;  ///< Opens the game's store page instead.

    OPTIONAL_SCENE_FIELDS(linkApp, linkWeb, discord, moreGames)
};

/// Opens the popup that its layout names.
class BraskOpenPopupButton : public BraskButton {
public:
    void OnClick() override;

private:
    ViewNameType popup = ViewNameType::None;
    garage::LootBoxType lootBoxType{};  ///< Whose drops `LootBoxDropInfoPopup` lists.

    SCENE_FIELDS(popup)
    OPTIONAL_SCENE_FIELDS(lootBoxType)
};

}  // namespace core
