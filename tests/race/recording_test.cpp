/*
 * Plays a recorded run back, posts a record to an address that refuses it, and drives the plain
 * dashboard, all in the RecordRun scene that the fixture's constructor loads. Input goes in as
 * taps on named buttons, and the Run calls let game time pass between them. The results are read
 * from the first vehicle controller in the scene or from the shared RecordManager.
 */
#include "base/json.h"
#include "cars/scene/vehicle_controller.h"
#include "race/hud/plain_dashboard.h"
#include "race/recording/record_manager.h"
#include "services/http/record_server.h"
#include "support/game_test.h"
#include "support/screen_reader.h"

namespace race {
namespace {

class RecordingTest : public support::GameTest {
protected:
    RecordingTest() { LoadScene("RecordRun"); }

    static int Gear()
    {
        return engine::FindComponents<cars::VehicleController>().at(0)->Simulation().Gear();
    }
};

TEST_F(RecordingTest, ReplaysShiftsAtAnotherFrameRateAndNothingElse)
{
    Tap("Start");
    RunSeconds(3.2f);
    Tap("Nitro");
    Tap("Rev");
    RunSeconds(0.6f);
    Tap("Shift");
    const RunRecord& inputs = RecordManager::Required().GetRecordData().inputRecord;
    ASSERT_EQ(inputs.size(), 3u);
    // Copied out before the replay, because inputs refers to the manager's own record and the
    // replay shortens it: 3 entries here, 2 once the shift has been played.
    const float shiftTime = inputs.back().first;

    SetFramesPerSecond(23);
    Tap("Replay");
    RunSeconds(2.7f + shiftTime);
    EXPECT_EQ(Gear(), 1);
    // First gear at 2.7 s past the recorded shift time and second gear within a further 0.5 puts
    // the replayed shift between 2.7 and 3.2 s past it.
    RunUntil(
        "the shift", [] { return Gear() == 2; }, 0.5f);
    EXPECT_EQ(inputs.size(), 2u);
}

TEST_F(RecordingTest, PostThatFailsOrHasNoAddressLeavesNoReply)
{
    EXPECT_EQ(services::RecordServerUrl(services::kRunPage), "");
    Tap("Send record");
    Tap("Test post");

    const std::string closedPort = "http://127.0.0.1:1/";
    RecordManager::Required().SendRecordTo(closedPort);
    bool answered = false;
    // SendRecordTo is given no callback, so a second post to the same address tells when a refusal
    // has had time to arrive.
    services::PostToRecordServer(closedPort, {}, [&](const auto&) { answered = true; });
    RunUntil(
        "the refusals", [&] { return answered; }, 3600);
    RunFrames(2);
    EXPECT_FALSE(RecordManager::Required().Received());
}

TEST_F(RecordingTest, PlainDashboardShiftsOnlyOnceItIsEnabled)
{
    const auto dashboard = Instantiate(R"(
        import QtQuick; import Kit; import "race/hud"
        Item {
            Script.type: "PlainDashboard"
            property Item digitalSpeedGauge: analogRpmGauge.speedReadout
            property Item digitalRPMGauge: analogRpmGauge.gearReadout
            RevCounter { id: analogRpmGauge; Script.type: "RevDial" }
            PrimaryButton { id: accelerationButton; y: 200 }
            PrimaryButton { id: gearShiftButton; y: 300; visible: false }
        })")
                               .GetComponent<PlainDashboard>();
    const auto car = dashboard->vehicleController =
        engine::FindComponents<cars::VehicleController>().at(0);

    Tap("accelerationButton");
    EXPECT_EQ(car->Input().throttle, 1);
    EXPECT_FALSE(support::PressPointOf("gearShiftButton"));
    RunSeconds(1);
    dashboard->EnableCarButtons();
    Tap("gearShiftButton");
    EXPECT_EQ(Gear(), 2);
}

TEST_F(RecordingTest, EnvelopeHasTheServersNames)
{
    const std::string text =
        R"({"Records":{"Player_ID":"Ana","Car_class":4},"RecordsData":{"Total_time":9.5}})";
    RecordManager::Required().Get(text);
    // The whole text is compared, so a renamed, reordered or additional field fails too.
    EXPECT_EQ(base::ToJson(RecordManager::Required().Received().value()), text);
}

}  // namespace
}  // namespace race
