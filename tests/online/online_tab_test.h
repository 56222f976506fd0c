#pragma once

#include "cars/model/owned/prepared_car.h"
#include "core/model/cars.h"
#include "core/model/scene_names.h"
#include "core/model/stored_time.h"
#include "core/player/player_manager.h"
#include "support/game_test.h"

namespace online {

/// The car of the player and of the peers in the tests of online races.
inline cars::BoughtCar StockCar()
{
    return cars::PrepareCar(cars::CarName::M_MX5o, {});
}

/// A player past the tutorial, with today's daily reward taken and a stock car.
class OnlineTabTest : public support::GameTest {
protected:
    OnlineTabTest()
    {
        core::Player().GetProfile().tutorialComplete = true;
        core::Player().GetProfile().dailyReward.nextRewardDate =
            core::TicksFromNow(std::chrono::days(1));
        core::Player().AdNewCar(StockCar(), "VIN", true);
    }

    /// Opens the hub on its online tab.
    void EnterOnlineTab()
    {
        LoadScene(core::SceneNames::MAIN_SCENE);
        Tap("onlineTab");
    }
};

}  // namespace online
