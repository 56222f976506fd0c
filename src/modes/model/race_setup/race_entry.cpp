#include "modes/model/race_setup/race_entry.h"

#include "cars/model/checks/check_condition.h"
#include "core/analytics/services_manager.h"
#include "core/audio/audio_manager.h"
#include "core/model/cars.h"
#include "core/model/scene_names.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "engine/scene/scenes.h"

namespace modes {
namespace {

constexpr int kRaceFuel = 10;

}  // namespace

bool IsFitToRace()
{
    return core::Allowed(cars::CheckCondition::CheckFuell()) &&
           core::Allowed(cars::CheckCondition::CheckCarDamage());
}

void TakeWearAndFuel()
{
    core::Player().GetCars().GetCurrentCar().ReduceCarDamage(false);
    core::Player().ReduceFuellAmount(kRaceFuel);
}

bool EnterRace(core::AnalyticsParameterName mode)
{
    if (!IsFitToRace()) return false;
    core::Audio().PlaySFX(core::SFXType::ClickRace);
    TakeWearAndFuel();
    core::Player().Save({"Cars"});
    ReportGameMode(mode);
    return true;
}

void ReportGameMode(core::AnalyticsParameterName mode)
{
    core::ServicesManager::SendAnalytics(core::AnalyticsName::GameMode, {{mode, 1}});
}

void LoadRandomMap()
{
    engine::scenes::Load(core::SceneNames::GetRandomMap());
}

}  // namespace modes
