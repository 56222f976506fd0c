#pragma once

#include <array>

#include "engine/render/node.h"
#include "engine/render/timeline.h"
#include "engine/scene/component.h"

namespace engine {
class CameraBrain;
class VirtualCamera;
}  // namespace engine

namespace race {

/// Puts the finish line at the race's length, and cuts from camera to camera on the way there.
class RaceCameraAndLength : public engine::Component {
public:
    const engine::Node& FinishLineTransform() const { return finishLineTransform; }
    const engine::Timeline& Cinematic() const { return cinematic; }
    const engine::CameraBrain& Brain() const;
    /// The chase camera of the run.
    engine::VirtualCamera& GameplayVc() const;

    void SetFollowAndLookAt(const engine::Node& target) const;
    void PlayCinematic() const { cinematic.Play(); }
    void BlendInPhysicsStep() const;
    void ChangeStartCamera() const;

    /// Makes the chase camera tremble more, or less.
    void ChangeNoise(float value) const;
    void AdNoiseOnNitro(bool ad) const;

    // As the player passes the three lines of the finish. An ordinary finish cuts to a camera by
    // the track at the first and to the line at the last; a close one has its photo at the second.
    void ChangeFinishLookAtCamera();
    void ChangeFinishCameraWithFreeze();
    void ChangeFinishCamera();

private:
    void OnCreate() override;
    void CutTo(engine::VirtualCamera& camera) const;
    void Jolt(float degrees);

    std::array<engine::Node, 4> finishTransforms;  ///< By RaceLength.
    engine::Node finishLineTransform;
    engine::Timeline cinematic;
    engine::Ref<engine::CameraBrain> brain;
    engine::Ref<engine::VirtualCamera> gameplayVc;
    engine::Ref<engine::VirtualCamera> gameplayVc2;
    std::array<engine::Ref<engine::VirtualCamera>, 2> finalCameras;  ///< By the track, at the line.
    bool city = false;  ///< The map has no use for the camera by the track.

    bool _normalFinish = true;
    bool _triggerCloseToFinish = false;
    bool _triggerCloseToFinishFreeze = false;

    SCENE_FIELDS(finishTransforms, finishLineTransform, cinematic, brain, gameplayVc, gameplayVc2,
                 finalCameras, city)
    SCENE_OPERATIONS(Jolt)
};

}  // namespace race
