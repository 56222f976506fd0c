/*
 * Drives a cinematic test scene through separate operations that launch cars, play the timeline,
 * move the finish line, switch cameras and animate the interface. The space key and StartCinmeatic
 * both launch the racers and play the timeline. Timed sequences run as routines, and the running
 * fill and dialog are kept so that a new request can replace them.
 */
#include "tools/scenes/cinematic_test.h"

#include "cars/scene/vehicle_controller.h"
#include "engine/host/input.h"
#include "race/hud/interaction.h"
#include "race/hud/race_views.h"
#include "tools/scenes/test_cars.h"

namespace tools {
namespace {

constexpr float kFillSeconds = 0.5f;
constexpr float kFillDelaySeconds = 0.5f;
constexpr float kDialogSeconds = 3.5f;
constexpr int kRacers = 2;
constexpr std::string_view kTestView = "Test";

}  // namespace

REGISTER_COMPONENT(Test);

Test* Test::instance = nullptr;

void Test::OnDestroy()
{
    // A newer instance may have taken the place, and it must not be cleared by the old one's end.
    if (instance == this) instance = nullptr;
}

void Test::OnUpdate()
{
    if (!engine::input::KeyWentDown(engine::input::Key::Space)) return;
    timeline.Play();
    LaunchRacers();
}

void Test::MoveFinishLine(int index)
{
    if (index < 0 || index >= static_cast<int>(finishTransforms.size())) return;
    finishLine.SetPosition(finishTransforms[index].Position());
    finishLine.SetRotation(finishTransforms[index].Rotation());
}

void Test::LaunchRacers()
{
    // The bound copes with fewer than two cars, and empty references are skipped.
    for (int i = 0; i < std::min(kRacers, static_cast<int>(testCars.size())); ++i) {
        if (testCars[i]) LaunchTestCar(*testCars[i]);
    }
}

void Test::StartCinmeatic()
{
    LaunchRacers();
    timeline.Play();
}

void Test::MoveCar()
{
    for (const auto& car : testCars) {
        if (car) LaunchTestCar(*car);
    }
}

void Test::ShowAnim()
{
    race::ShowCustomView(kTestView, true);
    // Ends the previous fill first, so that two tweens do not pull the image towards different
    // values.
    filling.Kill();
    filling = engine::Tween::To(roundImage, "fill", 1.f, kFillSeconds);
    filling.SetDelay(kFillDelaySeconds);
}

void Test::HideAnim()
{
    race::ShowCustomView(kTestView, false);
    filling.Kill();
    filling = engine::Tween::To(roundImage, "fill", 0.f, kFillSeconds);
}

void Test::MoveCamera()
{
    vc->SetActive(true);
    vc2->SetActive(false);
}

void Test::MoveBack()
{
    vc->SetLookAt({});
}

void Test::StartDialog()
{
    // Restarting cuts off the running sequence, so two sequences do not overlap.
    dialog.Stop();
    dialog = StartRoutine(RunDialogs());
}

engine::Routine Test::RunDialogs()
{
    for (int i = 0; i < static_cast<int>(dialogs.size()); ++i) {
        // The bubbles are numbered from 1. Each gets 3.5 s before the next appears, so four take
        // 14 s.
        dialogs[i]->ShowForVideo(i + 1);
        co_await engine::Seconds(kDialogSeconds);
        dialogs[i]->HideForVideo(i + 1);
    }
}

void Test::TimeLineDelay()
{
    StartRoutine(PlayLater());
}

engine::Routine Test::PlayLater()
{
    co_await engine::Seconds(timeLineDelay);
    timeline.Play();
}

}  // namespace tools
