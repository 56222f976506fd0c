#pragma once

#include "cars/model/owned/prepared_car.h"
#include "core/model/stored_time.h"
#include "core/player/player_manager.h"
#include "core/player/saved_game.h"
#include "core/screens/ui_manager.h"
#include "engine/storage/storage.h"
#include "support/game_test.h"

namespace menu {

/// A player past the tutorial, with one car and nothing due, who is about to enter the hub.
class HubTest : public support::GameTest {
protected:
    HubTest()
    {
        profile.tutorialComplete = true;
        profile.dailyReward.nextRewardDate = core::TicksFromNow(std::chrono::days(9));
        player.AdNewCar(cars::PrepareCar(cars::CarName::M_MX5o, {}), "FIRST", true);
        player.SaveAll();
    }

    void EnterHub()
    {
        LoadScene("Garage");
        Settle();
    }
    void Settle() { RunSeconds(1); }

    /// Taps, or presses Escape, and lets the screens finish changing.
    void Open(std::string_view target)
    {
        Tap(target);
        Settle();
    }
    void GoBack()
    {
        TapKey("Escape");
        Settle();
    }

    static bool IsOpen(core::ViewNameType view) { return core::Views().GetView(view)->IsActive(); }
    /// What a restart would find.
    static core::SavedGame Stored() { return core::SavedGame::Load(engine::LocalSave()); }

    core::PlayerManager& player = core::Player();
    core::Profile& profile = player.GetProfile();
};

}  // namespace menu
