#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "services/analytics/analytics.h"

namespace services {

/// Appends each event as a line of JSON to a local file. Nothing leaves the device.
class FileAnalytics : public Analytics {
public:
    /// A file of this size becomes "<name>.old", in place of the one before.
    static constexpr std::uintmax_t kMostBytes = 1 << 20;

    /// With an empty path every event is dropped.
    explicit FileAnalytics(std::filesystem::path file) : file(std::move(file)) {}

    bool Start(std::string_view environment) override;
    void Send(const AnalyticsEvent& event) override;

private:
    std::filesystem::path file;
    std::optional<std::string> environment;  ///< Set once started.
};

}  // namespace services
