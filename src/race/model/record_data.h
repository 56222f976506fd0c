#pragma once

#include "race/model/record_button_data.h"

namespace race {

/// One run on the test strip.
struct RecordData {
    float totalTime = 0;
    RunRecord inputRecord;

    /// An input at a time that is taken already is dropped.
    void AdRecord(float time, RecordType recordType, float timePressed = 0)
    {
        inputRecord.try_emplace(
            time, RecordButtonData{.timePressed = timePressed, .recordType = recordType});
    }

    void RemoveRecord(float time) { inputRecord.erase(time); }
    const RecordButtonData* GetRecordButtonData(float time) const
    {
        return base::Find(inputRecord, time);
    }
};

}  // namespace race
