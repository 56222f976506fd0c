#pragma once

#include <string>

#include "base/record.h"

namespace services {

/// The outside addresses that the game knows. Any of them may be empty.
struct LinkSettings {
    std::string discordApp;
    std::string discordWeb;
    std::string storePage;
    std::string recordServer;

    /// From the table "services/links".
    static LinkSettings Load();

    RECORD_FIELDS(discordApp, discordWeb, storePage, recordServer)
};

}  // namespace services
