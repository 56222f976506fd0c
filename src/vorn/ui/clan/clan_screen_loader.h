#pragma once

#include <map>

#include "engine/scene/component.h"
#include "vorn/ui/clan/clan_screen.h"

namespace vorn {

class ClanGeneral;

/// The clan window: the general screen, or one of the sub-screens that it opens. It starts on the
/// general screen each time it is shown, and every sub-screen's back action returns there; the
/// general screen then reads the player's clan again.
class ClanScreenLoader : public engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void StartScreen();
    void LoadScreen(ClanScreen screen);
    /// The window's close button.
    void Close() { Self().SetActive(false); }

    engine::Ref<ClanGeneral> generalScreen;
    engine::Ref<IClanScreen> createScreen;
    engine::Ref<IClanScreen> searchScreen;
    engine::Ref<IClanScreen> invitationsScreen;
    engine::Ref<IClanScreen> requestsScreen;
    engine::Ref<IClanScreen> metaScreen;
    engine::Ref<IClanScreen> membersScreen;
    engine::Ref<IClanScreen> chatScreen;
    engine::Ref<IClanScreen> inventoryScreen;
    engine::Ref<IClanScreen> tasksScreen;
    std::map<ClanScreen, engine::Ref<IClanScreen>> Screens;

    SCENE_FIELDS(generalScreen, createScreen, searchScreen, invitationsScreen, requestsScreen,
                 metaScreen, membersScreen, chatScreen, inventoryScreen, tasksScreen)
    SCENE_OPERATIONS(Close)
};

}  // namespace vorn
