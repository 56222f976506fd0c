/*
 * Plays whole races in the real scenes through touches, keys and the automatic driver, and checks
 * the result, the controls, the cameras, the sound and the way out. A test sets up a race, may
 * then adjust RaceBuilder, loads a map and drives to the moment it is about. Where it matters that
 * something does not happen, the tests let time run on before they look again.
 */
#include "cars/design/car_design_renderer.h"
#include "core/ads/ads_manager.h"
#include "core/audio/audio_manager.h"
#include "core/model/race_options.h"
#include "core/model/race_results.h"
#include "core/player/saved_game.h"
#include "core/screens/ui_manager.h"
#include "engine/audio/audio_output.h"
#include "engine/render/camera_brain.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "modes/model/tournament/tournament_rules.h"
#include "race/cameras/camera_controller.h"
#include "race/cameras/race_camera_and_length.h"
#include "race/hud/brask_analog_gauge.h"
#include "race/hud/car_dashboard.h"
#include "race/hud/interaction.h"
#include "race/hud/race_ui.h"
#include "race/model/views.h"
#include "race/race_fixture.h"
#include "support/fingers.h"

namespace race {
namespace {

using core::GameType;
using core::RaceLength;

class RaceTest : public RaceFixture {
protected:
    /// The pedal held through the countdown, then a shift on every second full second.
    std::pair<float, float> FinishTimesAt(int framesPerSecond)
    {
        SetFramesPerSecond(framesPerSecond);
        support::SetUpRace({.rival = cars::CarName::D_ChargerNew, .nitro = true});
        // Fixed, so that the rival starts alike in both runs. SetUpRace creates the opponent and
        // the map uses it, so the change belongs between the two.
        RaceBuilder::opponent->reactionTime = 0.25f;
        LoadMap();
        Await("accelerationButton");
        Press("accelerationButton");
        RunUntil("green", [] { return Race().IsRunning(); });
        Release();
        for (const float time : {2.f, 4.f, 6.f, 8.f}) {
            // The millisecond absorbs rounding in the summed clock: 60 frames of 1/30 s may add up
            // to 1.9999 s, and the shift would then come a whole frame late.
            RunUntil("a shift", [=] { return Race().RaceTimeAfterCountDown() > time - 0.001f; });
            TapKey("Space");
        }
        RunUntil(
            "both to finish",
            [] { return Race().player.finishRace && Race().opponent->finishRace; }, 30);
        return {Race().player.finishTime, Race().opponent->finishTime};
    }
};

TEST_F(RaceTest, FinishTimesDoNotDependOnTheFrameRate)
{
    const auto slow = FinishTimesAt(30);
    const auto fast = FinishTimesAt(60);
    // One frame at the slower rate, about 0.033 s, is the most that the times may differ.
    EXPECT_NEAR(slow.first, fast.first, 1.f / 30);
    EXPECT_NEAR(slow.second, fast.second, 1.f / 30);
}

TEST_F(RaceTest, EachLengthEndsAtItsOwnLineOnEachMap)
{
    using core::SceneNames;
    // The distances are parts of a mile of 1609.344 m: Double_Quarter_Mile ends after an eighth,
    // 201.168 m, and Qouarter_Mile after a quarter, 402.336 m.
    const std::tuple<std::string_view, RaceLength, float> races[] = {
        {SceneNames::CITY_NIGHT, RaceLength::Double_Quarter_Mile, 201.168f},
        {SceneNames::DESERT_SCENE, RaceLength::Qouarter_Mile, 402.336f},
        {SceneNames::AIRPORT_SCENE, RaceLength::Half_Mile, 804.672f},
        {SceneNames::PORT_SCENE, RaceLength::One_Mile, 1609.344f}};
    for (const auto& [map, length, metres] : races) {
        support::SetUpRace({.length = length});
        LoadScene(map);
        DriveUntil([] { return Race().player.finishRace; });
        // The nose crosses the line, not the car's origin. The slack covers the way driven within
        // the frame that notices the finish: at 90 m/s, 1/30 s is 3 m.
        EXPECT_NEAR(Car().pose.z + Race().player.vehicleController->NoseOffset(), metres, 3) << map;
    }
    // Still the race of the loop's last pass, the full mile, which is long enough for the car to
    // reach these speeds.
    const RaceCompetitor& run = Race().player;
    // The two spans leave out one frame between them: 3 s and 5 s would give 8.033 s to 200.
    EXPECT_NEAR(run.timeTo200, run.timeTo100 + run.time100To200 + 1.f / 30, 1e-3);
    EXPECT_GT(run.time80To160, 0);
}

TEST_F(RaceTest, TheDesertsTrainSetsOffAsTheCarsPassItsVolumeAndRunsOnTheRaceClock)
{
    support::SetUpRace({.length = RaceLength::Qouarter_Mile});
    LoadScene(core::SceneNames::DESERT_SCENE);
    const engine::Node train = Race().Self().Find("train");
    ASSERT_TRUE(train) << "the desert has a train";
    const glm::vec3 parked = train.Position();

    DriveToGreen();
    // Together with the check below, this places the volume's trigger between 20 m and 40 m: the
    // train still stands at the first and has left before the second.
    DriveUntil([] { return Car().pose.z > 20; });
    EXPECT_EQ(train.Position(), parked) << "it waits for the cars";
    DriveUntil([&] { return train.Position().z > parked.z; });
    const glm::vec3 started = train.Position();
    EXPECT_LT(Car().pose.z, 40) << "it leaves as they pass the volume";

    DriveUntil([] { return Race().player.finishRace; });
    EXPECT_GT(train.Position().z, started.z + 30);
    EXPECT_EQ(train.Position().x, parked.x) << "along its line";
    EXPECT_TRUE(train.ActiveInHierarchy());
}

TEST_F(RaceTest, WindowIsThatOfTheCarsOwnEngine)
{
    // Changed on the owned car before Start, since the race builds its simulation from that car.
    core::Player().GetCars().GetCurrentCar().GetEngine().rpm = 9400;
    Start();
    Await("accelerationButton");
    RunFrames();
    const BraskAnalogGauge& gauge = RaceUI::Required().Dashboard().AnalogRpmGauge();
    // Makes sure that the raised engine speed has reached the simulation, or the window below
    // would prove little.
    ASSERT_GT(Car().PeakPowerRpm(), 7500);
    // The lower edge lies 500 rpm under the power peak before the start and 300 under it once the
    // race runs: for a peak of 8000, 7500 and then 7700.
    EXPECT_FLOAT_EQ(gauge.Window().minPerfectShiftRPM, Car().PeakPowerRpm() - 500);
    EXPECT_TRUE(Shows("10"));

    DriveToGreen();
    RunFrames(2);
    EXPECT_EQ(Race().launchType, core::LaunchType::Perfect);
    EXPECT_FLOAT_EQ(gauge.Window().minPerfectShiftRPM, Car().PeakPowerRpm() - 300);
}

TEST_F(RaceTest, KeysActOnlyWhenTheirButtonsWould)
{
    Start();
    Await("accelerationButton");
    // Before green there is nothing to shift, so the car must stay in neutral.
    TapKey("Space");
    EXPECT_EQ(Car().Gear(), 0);

    DriveToGreen();
    RunSeconds(0.5f);
    // Without a manual launch the car has already set off by now, so the launch key must change
    // neither the gear nor the launch's rating.
    TapKey("Control");
    EXPECT_EQ(Car().Gear(), 1);
    EXPECT_EQ(Race().launchType, core::LaunchType::Perfect);

    TapKey("Escape");
    // Pressed while the game is paused. The gear must still be 1 after the resume, and the next
    // press shows that the key itself works.
    TapKey("Space");
    Tap("resumeButton");
    EXPECT_EQ(Car().Gear(), 1);
    TapKey("Space");
    EXPECT_EQ(Car().Gear(), 2);

    RunUntil(
        "the finish", [] { return Race().player.finishRace; }, 60);
    // After the finish the shift key must be dead again.
    TapKey("Space");
    RunSeconds(1);
    EXPECT_EQ(Car().Gear(), 2);
}

TEST_F(RaceTest, OneFingerHoldsThePedalWhileAnotherDrives)
{
    Start({.manualLaunch = true, .nitro = true});
    support::Fingers fingers;
    // Uses finger 1 throughout, so finger 0 can stay on the pedal. Frames run after the press and
    // after the lift, so that the game sees each of them on its own.
    const auto tap = [&](std::string_view control) {
        Await(control);
        RunSeconds(0.4f);
        fingers.Press(1, *support::PressPointOf(control));
        RunFrames();
        fingers.Lift(1);
        RunFrames();
    };
    Await("accelerationButton");
    RunSeconds(1);
    fingers.Press(0, *support::PressPointOf("accelerationButton"));
    tap("pauseButton");
    EXPECT_EQ(engine::time::Scale(), 0);
    tap("resumeButton");
    RunUntil("green", [] { return Race().IsRunning(); });
    // The pedal's hold has outlived the pause and the resume.
    EXPECT_EQ(Car().input.throttle, 1);

    tap("launchButton");
    EXPECT_EQ(Car().Gear(), 1);
    tap("gearShiftButton");
    // The pedal is let go before the nitro, which must work without it.
    fingers.Lift(0);
    tap("nosButton");
    EXPECT_EQ(Car().Gear(), 2);
    EXPECT_TRUE(Car().input.boost);
}

TEST_F(RaceTest, TicketServesOneRaceWhetherItIsFinishedOrLeft)
{
    Start({.length = RaceLength::Double_Quarter_Mile, .ticket = true});
    DriveToResult();
    EXPECT_EQ(Race().launchType, core::LaunchType::None);
    EXPECT_FALSE(RaceBuilder::perfectLaunch);

    // Sets the ticket up anew, this time for a race that is left from the pause menu. Both ways
    // out must clear perfectLaunch.
    Start({.ticket = true});
    Tap("pauseButton");
    Tap("homeButton");
    EXPECT_FALSE(RaceBuilder::perfectLaunch);
}

TEST_F(RaceTest, LeavingBeforeTheRivalHasReactedRestoresSoundAndTime)
{
    support::SetUpRace({});
    // With a reaction of 2 s, the rival still stands in neutral one second after green, so its
    // start is pending when the race is left.
    RaceBuilder::opponent->reactionTime = 2;
    LoadMap();
    DriveToGreen();
    RunSeconds(1);
    EXPECT_EQ(Rival().Gear(), 0);

    Tap("pauseButton");
    EXPECT_EQ(engine::MasterVolume(), 0);
    Tap("homeButton");
    EXPECT_EQ(engine::MasterVolume(), 1);
    // Longer than what is left of the reaction time, so anything still waiting from the old race
    // would have had its turn.
    RunSeconds(5);
    EXPECT_EQ(engine::time::Scale(), 1);
}

TEST_F(RaceTest, NitroWidensTheViewAndBothFlamesGoOut)
{
    // The mile leaves room for the nitro to run out and the view to return before the finish,
    // which the end of the test confirms.
    Start({.length = RaceLength::One_Mile, .rival = kPlayerModel, .nitro = true});
    const engine::VirtualCamera& camera = Race().raceCameraAndLength->GameplayVc();
    const auto burns = [](const RaceCompetitor& racer) {
        return racer.carDesignRenderer->nosParticleObject.ActiveSelf();
    };
    // The view rests at 55, so more than 57 means that the nitro is widening it.
    DriveUntil([&] { return camera.FieldOfView() > 57; });
    EXPECT_TRUE(burns(Race().player) && burns(*Race().opponent));

    DriveUntil([&] { return Rival().NitroCharge() == 0 && camera.FieldOfView() == 55; });
    RunFrames();
    EXPECT_FALSE(Race().player.finishRace);
    EXPECT_FALSE(burns(Race().player) || burns(*Race().opponent) || IsShown("nosButton"));
}

TEST_F(RaceTest, CloseFinishIsAPhotoFinishThatStillEndsAndPaysOnce)
{
    // The same model as the player's and no reaction time keep the two cars close together at the
    // line.
    support::SetUpRace({.length = RaceLength::Double_Quarter_Mile, .rival = kPlayerModel});
    RaceBuilder::opponent->reactionTime = 0;
    LoadMap();
    DriveUntil([] { return engine::time::Scale() < 1; });
    EXPECT_TRUE(Shows("Photo finish"));
    EXPECT_FALSE(Race().player.finishRace);

    DriveToResult();
    Await("DifferenceTime");
    const float paid = core::Player().CoinsAmonut();
    // Sets off the end of the race and its finish screen a second time by hand. Neither may pay or
    // count the race again.
    Race().FinishAnim();
    core::Views().Show(race::views::Finish_Race);
    RunSeconds(2);
    EXPECT_EQ(core::Player().CoinsAmonut(), paid);
    EXPECT_EQ(core::Player().countRace, 1);
    EXPECT_EQ(engine::time::Scale(), 1);
}

TEST_F(RaceTest, FourthWinBringsABreakBeforeLeaving)
{
    // Three wins are already counted, so this race brings the fourth.
    core::Ads().counterRaceWin = 3;
    Start({.length = RaceLength::Double_Quarter_Mile});
    DriveToResult();
    Tap("nextButton");
    Tap("claimButton");
    // Claiming must not leave for the hub yet: the break comes first, and only its finishButton
    // leads on.
    EXPECT_FALSE(engine::scenes::IsLoading());
    Tap("finishButton");
    RunUntil("the hub",
             [] { return engine::scenes::CurrentName() == core::SceneNames::MAIN_SCENE; });
    EXPECT_EQ(core::Ads().counterRaceWin, 0);
}

TEST_F(RaceTest, ClaimingTheFirstCareerRaceCompletesTheTutorial)
{
    // Undoes what the fixture has set, so that the claim is what completes the tutorial.
    core::Player().GetProfile().tutorialComplete = false;
    core::Player().chooseCarTutorial = true;
    Start({.mode = GameType::Career, .length = RaceLength::Double_Quarter_Mile});
    DriveToResult();
    Tap("nextButton");
    Tap("claimButton");

    const core::SavedGame saved = core::SavedGame::Load(engine::LocalSave());
    EXPECT_TRUE(saved.profile.tutorialComplete);
    EXPECT_EQ(saved.cars.Count(), 1);
    EXPECT_EQ(saved.careerData.raceCount, 1);
    EXPECT_EQ(RaceBuilder::gameType, GameType::None);
}

TEST_F(RaceTest, TheDailyBattlesLastWinAnnouncesItsPrizeCar)
{
    // Race 8 is the last one before the prize. ProgressTest checks the save; this checks that the
    // player gets to see the message.
    core::Player().GetDailyBattle() = {.currentRace = 8};
    Start({.mode = GameType::DailyBattle, .length = RaceLength::Double_Quarter_Mile});
    DriveToResult();
    RunSeconds(0.5f);  // The screen slides in.
    EXPECT_TRUE(
        Shows("Congratulations, you won the car from the Daily Batlle, you can find it in "
              "your garage."));
}

TEST_F(RaceTest, ChampionshipPedalCountsUntilTheLaunch)
{
    Start({.mode = GameType::ChampionsSinglePlayer, .manualLaunch = true});
    Await("accelerationButton");
    Press("accelerationButton");
    RunUntil("green", [] { return Race().IsRunning(); });
    Release();
    RunFrames();
    // Letting go after green but before the launch still closes the throttle. Once launched, the
    // car keeps full throttle with no finger on the pedal.
    EXPECT_EQ(Car().input.throttle, 0);

    TapKey("Control");
    RunSeconds(0.5f);
    EXPECT_EQ(Car().input.throttle, 1);
    EXPECT_FALSE(IsShown("pauseButton"));
}

TEST_F(RaceTest, FalseStartEndsAChampionshipAndItsMusic)
{
    modes::BuildTournamentRace(modes::GenerateChampionsSinglePlayerData());
    LoadMap();
    // Tapped before green, which makes it a false start.
    Tap("launchButton");
    Tap("FailStartPopup > Continue");
    // The race music plays on until the championship's own screen is left.
    EXPECT_TRUE(core::Audio().Music().Clip() == engine::AudioClip::Load("Music/Race"));
    Tap("ChampionsSinglePlayerMain > continueButton");
    RunSeconds(2);
    EXPECT_TRUE(core::Audio().Music().Clip() == engine::AudioClip::Load("Music/Menu"));
}

TEST_F(RaceTest, SetUpWithoutACarReturnsToTheHub)
{
    // No SetUpRace comes before this load, so the scene finds no car, reports an error and goes
    // back.
    LoadMap();
    RunUntil("the hub",
             [] { return engine::scenes::CurrentName() == core::SceneNames::MAIN_SCENE; });
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("nu este bun")));
}

TEST_F(RaceTest, FinishCutOfTheCameraSetLooksAtThisLengthsLine)
{
    Start({.length = RaceLength::Half_Mile});
    DriveToGreen();
    // Called right after green, with the car still near the start. A camera near 804 m, the half
    // mile's line, therefore cannot merely be following the car.
    CameraController::Required().TriggerCloseToFinish();
    RunSeconds(1);
    EXPECT_NEAR(engine::FindComponents<engine::CameraBrain>().at(0)->Output().Position().z, 804,
                30);
    EXPECT_FALSE(IsShown("Car_Dashboard"));
}

TEST_F(RaceTest, BubblesHideThemselves)
{
    Start();
    RaceUI& hud = RaceUI::Required();
    hud.playerInteraction->ShowAvatarInteraction(AvatarInteraction::AvatarID::Vez, "Good luck");
    hud.opponentInteraction->emojiInteraction->ShowEmoji(3);
    // The two looks, at 2.3 s and 3.4 s, enclose the moment when both bubbles hide.
    RunSeconds(2.3f);
    EXPECT_TRUE(Shows("Good luck") && IsShown("EmojiOpponent"));
    RunSeconds(1.1f);
    EXPECT_FALSE(Shows("Good luck") || IsShown("EmojiOpponent"));
}

}  // namespace
}  // namespace race
