#pragma once

#include <string>

#include "cars/model/car_name.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace core {

/// Decides where the game goes after its logo: to the hub, or into the tutorial's first race.
class PreloaderManager : public engine::Component {
public:
    void PlayAnimationSound();
    void FinishAnimation();

private:
    void SetUpTutorial() const;

    cars::CarName tutorialPlayerCar{};
    cars::CarName tutorialOpponentCar{};
    std::string logoSound;
    engine::AudioSource logoAudioSource;

    SCENE_FIELDS(tutorialPlayerCar, tutorialOpponentCar, logoSound)
};

}  // namespace core
