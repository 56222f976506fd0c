#pragma once

#include "core/abstract_singleton.h"
#include "core/model/race_options.h"

namespace race {

/// The cameras that serve one length of race.
class RaceCameras : public engine::Component {
public:
    core::RaceLength raceLength{};
    engine::Object parent;  ///< Holds them, and is off until the set is chosen.
    engine::Object finishCamera;

    SCENE_FIELDS(raceLength, parent, finishCamera)
};

/// Switches on the set of cameras for the present race's length.
class CameraController : public core::AbstractSingleton<CameraController> {
public:
    engine::Ref<RaceCameras> RaceCamerasForCurrentRace() const { return raceCamerasForCurrentRace; }

    /// Leaves the chase for the set's own view of the finish.
    void TriggerCloseToFinish();

private:
    void OnStart() override;

    engine::Object mainCameraTransform;
    std::vector<engine::Ref<RaceCameras>> raceCameras;
    engine::Ref<RaceCameras> raceCamerasForCurrentRace;

    SCENE_FIELDS(mainCameraTransform, raceCameras)
    SCENE_OPERATIONS(TriggerCloseToFinish)
};

}  // namespace race
