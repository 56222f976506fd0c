#pragma once

#include <string>

#include "core/buttons/brask_button_scroll.h"

namespace core {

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

}  // namespace core
