#include "core/boot/preloader_manager.h"

#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/definition/opponents_design.h"
#include "core/analytics/services_manager.h"
#include "core/model/cars.h"
#include "core/model/friction_type.h"
#include "core/model/race_options.h"
#include "core/model/scene_names.h"
#include "core/player/player_manager.h"
#include "engine/scene/compile_ahead.h"
#include "engine/scene/scenes.h"
#include "race/model/race_builder.h"

namespace core {
namespace {

/// A stock car in the colours of the model's first design.
cars::BoughtCar BuildTutorialCar(cars::CarName model)
{
    const cars::CarDesign& design = cars::OpponentsDesign::Get().GetDesign(model, true);
    return cars::LoadCarDefinition(model).BuildCar(
        design.body.at(0).FirstColor(), design.brake.FirstColor(), design.wheels.FirstColor(),
        design.colorTrimOne, design.colorTrimTwo, design.windScreenValue);
}

}  // namespace

REGISTER_COMPONENT(PreloaderManager);

void PreloaderManager::PlayAnimationSound()
{
    logoAudioSource.PlayOneShot(engine::AudioClip::Load(logoSound));
}

void PreloaderManager::CompileScenes()
{
    engine::CompileAhead(scenesToCompile);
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
    // A tutorial that starts over within one run must not be taken for its own second race.
    Player().chooseCarTutorial = false;
    Player().tutorialMap = SceneNames::GetRandomMap();
    ServicesManager::SendAnalytics(
        AnalyticsName::Tutorial,
        {{AnalyticsParameterName::Tutorial_Step_0, true},
         {AnalyticsParameterName::Tutorial_StartMap, Player().tutorialMap}});

    using race::RaceBuilder;
    RaceBuilder::player = {.racerName = "Zaver's Brother",
                           .racerCar = BuildTutorialCar(tutorialPlayerCar)};
    RaceBuilder::player.racerCar.frictionType = FrictionType::Track;
    RaceBuilder::opponent = race::Racer{.racerName = "Rariva",
                                        .racerCar = BuildTutorialCar(tutorialOpponentCar),
                                        .status = "Lieutenant",
                                        .teamID = 9};
    RaceBuilder::raceLength = RaceLength::Half_Mile;
    RaceBuilder::raceRewardsHolder = {};
}

}  // namespace core
