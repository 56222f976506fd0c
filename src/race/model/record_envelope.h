#pragma once

#include <string>

#include "base/record.h"

namespace race {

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
