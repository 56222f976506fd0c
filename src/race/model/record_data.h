#pragma once

#include <string>

#include "base/record.h"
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

/// What goes to the record server and comes back from it. The names are the server's.
struct RecordEnvelope {
    struct Entrant {
        std::string Player_ID;
        int Car_class = 0;

        RECORD_FIELDS(Player_ID, Car_class)
    };

    struct Times {
        float Total_time = 0;

        RECORD_FIELDS(Total_time)
    };

    Entrant Records;
    Times RecordsData;

    RECORD_FIELDS(Records, RecordsData)
};

}  // namespace race
