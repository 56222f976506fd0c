#pragma once

#include <memory>
#include <mutex>

#include "cars/model/types/engine_layout.h"
#include "engine/scene/component.h"
#include "vehicle/sound/voice.h"

namespace engine {
class AudioStream;
}

namespace cars {

/// Marks the node from which cars are heard. In a scene without one they are all close by.
class AudioListener : public engine::Component {};

/// Plays a car's synthesised sound from its node, while it is enabled.
class EngineSynthesiser : public engine::Component {
public:
    EngineSynthesiser();
    ~EngineSynthesiser() override;

    bool IsElectric() const { return layout == EngineLayout::Electric; }

    /// Both take effect at the end of the frame.
    vehicle::sound::Mix mix{.volume = 0};
    vehicle::sound::Controls controls;
    float maxDistance = 100;  ///< From the listener, at which it can no longer be heard (m).

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    int Order() const override { return 100; }

    void Publish(bool running);
    void PlaceInEarshot();

    engine::Ref<AudioListener> audioListener;
    /// What the sound thread reads.
    std::mutex publishedMutex;
    vehicle::sound::Mix publishedMix{.volume = 0};
    vehicle::sound::Controls publishedControls;
    std::unique_ptr<engine::AudioStream> stream;

    EngineLayout layout{};
    int cylinders = 0;
    float litres = 0;
    bool diesel = false;

    SCENE_FIELDS(layout, cylinders, litres, diesel)
};

}  // namespace cars
