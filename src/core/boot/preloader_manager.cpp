#include "core/boot/preloader_manager.h"

#include "core/analytics/services_manager.h"
#include "core/model/cars.h"
#include "core/model/scene_names.h"
#include "core/player/player_manager.h"
#include "engine/scene/scenes.h"
#include "race/model/race_builder.h"

namespace core {

REGISTER_COMPONENT(PreloaderManager);

void PreloaderManager::PlayAnimationSound()
{
    logoAudioSource.PlayOneShot(engine::AudioClip::Load(logoSound));
}

void PreloaderManager::FinishAnimation()
{
    // The hub needs a car. A player who lost them all to a damaged save gets the tutorial's gift.
    bool& tutorialComplete = Player().GetProfile().tutorialComplete;
    if (Player().GetCars().Count() == 0) tutorialComplete = false;

    if (tutorialComplete) {
        engine::scenes::Load(SceneNames::MAIN_SCENE);
    } else {
        SetUpTutorial();
        engine::scenes::Load(Player().tutorialMap);
    }
}

void PreloaderManager::SetUpTutorial() const
{
    Player().tutorialMap = SceneNames::GetRandomMap();
    ServicesManager::SendAnalytics(
        AnalyticsName::Tutorial,
        {{AnalyticsParameterName::Tutorial_Step_0, true},
         {AnalyticsParameterName::Tutorial_StartMap, Player().tutorialMap}});

    using race::RaceBuilder;
    RaceBuilder::player = {
        .racerName = "Zaver's Brother",
    };
    RaceBuilder::player.racerCar.frictionType = FrictionType::Track;
    RaceBuilder::opponent = race::Racer{.racerName = "Rariva",

                                        .status = "Lieutenant",
                                        .teamID = 9};
    RaceBuilder::raceLength = RaceLength::Half_Mile;
    RaceBuilder::raceRewardsHolder = {};
}

}  // namespace core
