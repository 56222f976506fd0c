/*
 * Renders the engine's sound in an audio stream's callback, from copies of the mix and controls
 * that the scene side publishes under a mutex. Each late update publishes the current values and
 * then sets volume and pan from the listener's position. Disabling publishes once more with the
 * engine marked as not running.
 */
#include "cars/scene/sound/engine_synthesiser.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_stream.h"
#include "engine/render/node.h"
#include "vehicle/sound/synthesiser.h"

namespace cars {
namespace {

namespace sound = vehicle::sound;

// The callback renders straight into the stream's block with no resampling, so the two rates have
// to agree.
static_assert(sound::kSampleRate == engine::kAudioSampleRate);

/// Within this distance a car is at its loudest, and this far to one side it is all there (m).
constexpr float kCloseDistance = 12;

sound::Layout SoundLayout(EngineLayout layout)
{
    switch (layout) {
        case EngineLayout::Inline:
            return sound::Layout::Inline;
        case EngineLayout::CrossPlane:
            return sound::Layout::CrossPlane;
        case EngineLayout::Flat:
            return sound::Layout::Flat;
        case EngineLayout::Rotary:
            return sound::Layout::Rotary;
        case EngineLayout::Electric:
            return sound::Layout::Electric;
        default:
            return sound::Layout::Vee;
    }
}

}  // namespace

REGISTER_COMPONENT(AudioListener);
REGISTER_COMPONENT(EngineSynthesiser);

EngineSynthesiser::EngineSynthesiser() = default;
EngineSynthesiser::~EngineSynthesiser() = default;

void EngineSynthesiser::OnCreate()
{
    sound::Synthesiser synthesiser({SoundLayout(layout), cylinders, litres, diesel});
    // The callback keeps its own copy of the synthesiser, so later changes to layout, cylinders or
    // litres don't reach it. It reads members through `this`; the stream is declared after them
    // and is therefore destroyed before them.
    stream =
        std::make_unique<engine::AudioStream>([this, synthesiser](std::span<float> block) mutable {
            std::unique_lock lock(publishedMutex);
            const sound::Controls nowControls = publishedControls;
            const sound::Mix nowMix = publishedMix;
            // The lock covers just the two copies, so Publish never has to wait while a block is
            // rendered.
            lock.unlock();
            synthesiser.Render(nowControls, nowMix, block);
        });
}

void EngineSynthesiser::OnStart()
{
    audioListener = engine::StageRoot().GetComponentInChildren<AudioListener>();
}

void EngineSynthesiser::OnLateUpdate()
{
    Publish(true);
    PlaceInEarshot();
}

void EngineSynthesiser::OnDisable()
{
    // The stream plays on so that the sound fades; cutting it would click.
    Publish(false);
}

void EngineSynthesiser::Publish(bool running)
{
    const std::scoped_lock lock(publishedMutex);
    publishedMix = mix;
    publishedControls = controls;
    // Set on the published copy after the assignment, which would otherwise overwrite it with
    // whatever the public controls hold.
    publishedControls.running = running;
}

void EngineSynthesiser::PlaceInEarshot()
{
    if (!audioListener) return;
    const engine::Node ear = audioListener->Self();
    const glm::vec3 offset = engine::Node(Self()).Position() - ear.Position();
    // With a maxDistance of 100, a car 56 m away has a remoteness of (56 - 12) / 88 = 0.5, and the
    // squared nearness gives a volume of 0.25. Closer than 12 m the share is negative and is
    // clamped to full volume.
    const float remoteness =
        (glm::length(offset) - kCloseDistance) / (maxDistance - kCloseDistance);
    const float nearness = 1 - std::clamp(remoteness, 0.f, 1.f);
    stream->SetVolume(nearness * nearness);
    // Facing +z, the right-hand side is -x.
    stream->SetPan(glm::dot(offset, ear.Rotation() * glm::vec3(-1, 0, 0)) / kCloseDistance);
}

}  // namespace cars
