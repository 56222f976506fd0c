/*
 * Runs a car on a test strip: a countdown, then a clock under whose times the inputs go into
 * recordData. OnUpdate moves the clocks on first, then either replays shifts that are due or adds
 * up how long the pedal is held. StageCar must have run before any input, as the handlers use
 * vehicleController unchecked. Apart from the run, made-up records can be posted to the server,
 * and an answer that parses is kept in receive.
 */
#include "race/recording/record_manager.h"

#include "base/json.h"
#include "base/log.h"
#include "base/number_format.h"
#include "base/random.h"
#include "cars/model/values/car_value.h"
#include "cars/scene/vehicle_controller.h"
#include "race/hud/plain_dashboard.h"
#include "services/http/record_server.h"

namespace race {
namespace {

constexpr float kCountDownSeconds = 3;
constexpr int kTestCarClass = 4;
constexpr float kLongestTestSeconds = 10;

}  // namespace

REGISTER_COMPONENT(RecordManager);

void RecordManager::StageCar()
{
    if (vehicleController) vehicleController->Self().Destroy();
    vehicleController = carTemplate.Instantiate<cars::VehicleController>(spawnpoint);
    vehicleController->StartEngine();
    vehicleController->Input().shiftUp = true;
    vehicleController->Tune([](vehicle::Settings& settings) {
        settings.transmission.automatic = true;
        settings.transmission.sequential = true;
    });
    // On a replay the dashboard and the scene still refer to the destroyed car until they are
    // given the new one here.
    dashboard->vehicleController = vehicleController;
    Self().Set("car", vehicleController->Self());
}

void RecordManager::OnUpdate()
{
    RunClocks();
    if (simulated) {
        ReplayShift();
    } else if (buttonAccPressed) {
        timerButtonAccPressed += engine::time::Delta();
    }
}

void RecordManager::RunClocks()
{
    if (startCountDown) {
        timerCountDown -= engine::time::Delta();
        timerText.SetText(base::FormatFixed(timerCountDown, 2));
        // Holds the race clock still during the countdown. In the frame that ends it, control
        // falls through, so the clock takes that frame's whole delta.
        if (timerCountDown > 0) return;
        startCountDown = false;
        raceStart = true;
        // The car drives off at full throttle by itself; the acceleration button is only timed,
        // and never sets the throttle.
        vehicleController->Input().throttle = 1;
    }
    if (!raceStart) return;
    timer += engine::time::Delta();
    recordData.totalTime = timer;
    timerText.SetText(base::FormatFixed(timer, 2));
}

/// One a frame, as the gearbox takes them; any other that is due follows in the next.
void RecordManager::ReplayShift()
{
    const auto due = std::ranges::find_if(recordData.inputRecord, [this](const auto& entry) {
        return entry.second.recordType == RecordType::GearShift && entry.first <= timer;
    });
    if (!raceStart || due == recordData.inputRecord.end()) return;
    // Copied first, because removing the entry invalidates what due points at. The removal keeps
    // the same shift from being found again in the next frame.
    const float time = due->first;
    base::log::Info("Am schimbat viteza la {}", time);
    recordData.RemoveRecord(time);
    vehicleController->Input().shiftUp = true;
}

void RecordManager::OnStartButtonClicked()
{
    timerCountDown = kCountDownSeconds;
    startCountDown = true;
}

void RecordManager::OnReplayButtonClicked()
{
    simulated = true;
    // Cleared along with the clock, so that no shift is replayed during the countdown and recorded
    // times are compared with a clock that starts at zero.
    raceStart = false;
    timer = 0;
    StageCar();
    OnStartButtonClicked();
}

void RecordManager::ChangeButtonAccelerationStatus(bool status)
{
    // True only on the change from pressed to released, so a release without a press records
    // nothing.
    const bool released = std::exchange(buttonAccPressed, status) && !status;
    if (released && !simulated) {
        // Filed under the time of the press, not of the release: held from 2.0 to 3.5, the entry
        // is at 2.0 with about 1.5 seconds.
        recordData.AdRecord(cacheTime, RecordType::Acceleration, timerButtonAccPressed);
    }
    timerButtonAccPressed = 0;
}

void RecordManager::OnChangeGearButtonClicked()
{
    vehicleController->Input().shiftUp = true;
    // Two shifts at 1.231 and 1.234 share the key 1.23, and AdRecord keeps the first.
    if (!simulated) recordData.AdRecord(cars::RoundToHundredths(timer), RecordType::GearShift);
}

void RecordManager::SendRecord()
{
    SendRecordTo(services::RecordServerUrl(services::kRunPage));
}

void RecordManager::SendRecordTo(std::string_view url)
{
    const RecordEnvelope envelope{{"TestRecord", kTestCarClass},
                                  {base::RandomFloat(0, kLongestTestSeconds)}};
    services::PostToRecordServer(url, {{"Message", base::ToJson(envelope)}},
                                 {this, &RecordManager::OnReply});
}

void RecordManager::OnReply(const services::HttpReply& reply)
{
    if (reply.outcome != services::HttpOutcome::Success) return base::log::Info("{}", reply.error);
    base::log::Info("{}", reply.body);
    Get(reply.body);
}

void RecordManager::Get(std::string_view message)
{
    const auto envelope = base::FromJson<RecordEnvelope>(message);
    // An unreadable answer leaves the previous one in receive.
    if (!envelope) return base::log::Error("The record is unreadable: {}", envelope.Error());
    receive = *envelope;
    base::log::Info("{}", receive->Records.Player_ID);
}

}  // namespace race
