#pragma once

#include "engine/scene/component.h"

namespace cars {

class EngineSynthesiser;
struct BoughtCar;
struct CarDefinition;

/// Gives a car's sound its volumes and the character of its upgrades. It lives on the templates
/// "Cars/Sounds/{CarName}_Sound" and "EngineSound/{engine code}_Sound", which go under a car model
/// and are silent until SetSound.
class CarSound : public engine::Component {
public:
    /// For a race.
    void SetSound(const BoughtCar& car, bool player);
    /// For the dealer.
    void SetSound(const CarDefinition& car);
    void StopSound();
    void StopPlaySoundOnFreeze(bool play) { Self().SetActive(play); }

private:
    void SetPlayerUpgrades(const BoughtCar& car);

    engine::Ref<EngineSynthesiser> main;

    SCENE_FIELDS(main)
};

}  // namespace cars
