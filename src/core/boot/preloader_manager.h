#pragma once

#include <string>
#include <vector>

#include "cars/model/types/car_name.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace core {

/// Decides where the game goes after its logo: to the hub, or into the tutorial's first race.
class PreloaderManager : public engine::Component {
public:
    void PlayAnimationSound();
    void FinishAnimation();
    /// Uses the time that the logo takes.
    void CompileScenes();

private:
    void SetUpTutorial() const;

    cars::CarName tutorialPlayerCar{};
    cars::CarName tutorialOpponentCar{};
    std::string logoSound;
    std::vector<std::string> scenesToCompile;
    engine::AudioSource logoAudioSource;

    SCENE_FIELDS(tutorialPlayerCar, tutorialOpponentCar, logoSound, scenesToCompile)
    SCENE_OPERATIONS(CompileScenes)
};

}  // namespace core
