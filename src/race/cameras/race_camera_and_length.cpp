/*
 * Places the finish line and switches virtual cameras through the run and the finish. The first
 * finish trigger judges whether the cars are close and keeps the answer in _normalFinish, which
 * the two later triggers read, so the order of the triggers matters. The cuts to the final cameras
 * go through CutTo, which also moves the audio listener and takes the race UI away.
 */
#include "race/cameras/race_camera_and_length.h"

#include "cars/scene/vehicle_controller.h"
#include "engine/render/camera_brain.h"
#include "engine/render/virtual_camera.h"
#include "race/cameras/effects.h"
#include "race/control/race_controller.h"
#include "race/hud/race_ui.h"
#include "race/model/race_builder.h"

namespace race {
namespace {

// The gap must be smaller than this: cars at 398 and 395 are level, cars exactly 4 apart are not.
constexpr float kPhotoFinishMetres = 4;
constexpr float kNitroNoise = 0.1f;

float Progress(const RaceCompetitor& racer)
{
    // Local z counts from the node's parent, so comparing two cars holds only if their parents are
    // level along the track.
    return racer.vehicleController->Node().LocalPosition().z;
}

bool AreCarsLevel()
{
    const RaceController& race = RaceController::Required();
    // Without an opponent the answer is false, so a solo run gets the ordinary finish.
    return race.opponent &&
           std::abs(Progress(race.player) - Progress(*race.opponent)) < kPhotoFinishMetres;
}

}  // namespace

REGISTER_COMPONENT(RaceCameraAndLength);

void RaceCameraAndLength::OnCreate()
{
    finishLineTransform.SetPosition(
        finishTransforms.at(base::Index(RaceBuilder::raceLength)).Position());
}

const engine::CameraBrain& RaceCameraAndLength::Brain() const
{
    return *brain;
}

engine::VirtualCamera& RaceCameraAndLength::GameplayVc() const
{
    return *gameplayVc2;
}

void RaceCameraAndLength::SetFollowAndLookAt(const engine::Node& target) const
{
    for (const auto& camera : {gameplayVc, gameplayVc2}) {
        camera->SetFollow(target);
        camera->SetLookAt(target);
    }
    // The camera by the track only turns towards the car and does not follow it. The one at the
    // line is not aimed here at all.
    finalCameras[0]->SetLookAt(target);
}

void RaceCameraAndLength::BlendInPhysicsStep() const
{
    brain->SetTiming(engine::CameraBrain::Timing::PhysicsStep);
}

void RaceCameraAndLength::ChangeStartCamera() const
{
    gameplayVc->SetActive(false);
    gameplayVc2->SetActive(true);
}

void RaceCameraAndLength::ChangeNoise(float value) const
{
    gameplayVc2->noise.amplitudeGain += value;
    gameplayVc2->noise.frequencyGain += value;
}

void RaceCameraAndLength::AdNoiseOnNitro(bool ad) const
{
    // The change is added to the present noise, so calls must come in pairs: on and off cancel
    // out, while on twice leaves 0.2 to take away.
    ChangeNoise(ad ? kNitroNoise : -kNitroNoise);
}

void RaceCameraAndLength::Jolt(float degrees)
{
    gameplayVc2->noise.Jolt(degrees);
}

void RaceCameraAndLength::ChangeFinishLookAtCamera()
{
    // exchange returns the old value, so the first call goes on and later ones stop here. The kind
    // of finish is thus judged once, from where the cars are at that moment.
    if (std::exchange(_triggerCloseToFinish, true)) return;
    _normalFinish = !AreCarsLevel();
    if (_normalFinish && !city) CutTo(*finalCameras[0]);
}

void RaceCameraAndLength::ChangeFinishCameraWithFreeze()
{
    // _normalFinish starts as true, so this does nothing until the first trigger has judged the
    // finish close.
    if (_normalFinish || std::exchange(_triggerCloseToFinishFreeze, true)) return;
    CutTo(*finalCameras[1]);
    Effects::Required().PlayFreezeFinal();
}

void RaceCameraAndLength::ChangeFinishCamera()
{
    if (!_normalFinish) return;
    finalCameras[0]->SetActive(false);
    CutTo(*finalCameras[1]);
    Effects::Required().PlayEffect(Effects::EffectType::FrezeTime);
}

void RaceCameraAndLength::CutTo(engine::VirtualCamera& camera) const
{
    RaceController::Required().ChangeAudioListenerPosition();
    RaceUI::Required().DisableRaceUI();
    // The blend time has to be zero before the camera is switched on, or the view could glide to
    // it instead of cutting.
    brain->SetDefaultBlend(0);
    camera.SetActive(true);
}

}  // namespace race
