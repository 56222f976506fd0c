#pragma once

#include <optional>

#include "core/abstract_singleton.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "race/model/record_data.h"
#include "race/model/record_envelope.h"

namespace cars {
class VehicleController;
}

namespace services {
struct HttpReply;
}

namespace race {

class PlainDashboard;

/// The developer's test strip: it records the inputs of one run, and replays its shifts.
class RecordManager : public core::AbstractSingleton<RecordManager> {
public:
    const RecordData& GetRecordData() const { return recordData; }
    /// The record server's latest answer, if there has been one.
    const std::optional<RecordEnvelope>& Received() const { return receive; }

    /// Posts a made-up record, and reads the answer.
    void SendRecordTo(std::string_view url);
    /// Logs whose envelope a text holds, and keeps it.
    void Get(std::string_view message);

private:
    void OnStart() override { StageCar(); }
    void OnUpdate() override;

    void StageCar();
    void RunClocks();
    void ReplayShift();
    void OnReply(const services::HttpReply& reply);

    void OnStartButtonClicked();
    /// Starts over with a fresh car, which shifts by the record.
    void OnReplayButtonClicked();
    void OnAcclerationButtonClicked() { cacheTime = timer; }
    void ChangeButtonAccelerationStatus(bool status);
    void OnChangeGearButtonClicked();
    void OnNOSButtonClicked() { recordData.AdRecord(timer, RecordType::NOS); }
    void SendRecord();

    engine::Template carTemplate;
    engine::Object spawnpoint;
    engine::Ref<PlainDashboard> dashboard;
    ui::Text timerText;
    bool simulated = false;  ///< Replays in place of recording.

    engine::Ref<cars::VehicleController> vehicleController;
    RecordData recordData;
    std::optional<RecordEnvelope> receive;
    float timer = 0;
    float timerCountDown = 0;
    bool startCountDown = false;
    bool raceStart = false;
    bool buttonAccPressed = false;
    float timerButtonAccPressed = 0;
    float cacheTime = 0;  ///< The clock at the pedal's latest press.

    SCENE_FIELDS(carTemplate, spawnpoint, dashboard, timerText, simulated)
    SCENE_OPERATIONS(OnStartButtonClicked, OnReplayButtonClicked, OnAcclerationButtonClicked,
                     ChangeButtonAccelerationStatus, OnChangeGearButtonClicked, OnNOSButtonClicked,
                     SendRecord)
};

}  // namespace race
