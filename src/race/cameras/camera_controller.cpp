/*
 * Chooses at the start the first camera set whose length equals RaceBuilder::raceLength, and near
 * the finish swaps the main camera for that set's finish camera.
 */
#include "race/cameras/camera_controller.h"

#include "race/hud/race_ui.h"
#include "race/model/race_builder.h"

namespace race {

REGISTER_COMPONENT(RaceCameras);
REGISTER_COMPONENT(CameraController);

void CameraController::OnStart()
{
    const auto set = std::ranges::find_if(
        raceCameras, [](const auto& each) { return each->raceLength == RaceBuilder::raceLength; });
    // With no matching set the reference stays empty, and TriggerCloseToFinish then changes
    // neither the cameras nor the race UI.
    if (set == raceCameras.end()) return;
    raceCamerasForCurrentRace = *set;
    raceCamerasForCurrentRace->parent.SetActive(true);
}

void CameraController::TriggerCloseToFinish()
{
    if (!raceCamerasForCurrentRace) return;
    mainCameraTransform.SetActive(false);
    raceCamerasForCurrentRace->finishCamera.SetActive(true);
    RaceUI::Required().DisableRaceUI();
}

}  // namespace race
