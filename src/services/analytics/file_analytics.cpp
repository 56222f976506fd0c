/*
 * Writes usage events to a file, one JSON object to a line. Start checks the file and sets the
 * environment, without which Send drops the event. Each Send opens the file anew, so no handle
 * stays open between events.
 */
#include "services/analytics/file_analytics.h"

#include <fstream>

#include "base/clock.h"
#include "base/json.h"

namespace services {
namespace {

std::string LineFor(const AnalyticsEvent& event, std::string_view environment)
{
    base::JsonWriter writer(base::JsonStyle{});
    const auto member = [&](std::string_view key, const auto& value) {
        writer.Key(key);
        base::WriteValue(writer, value);
    };
    writer.BeginObject();
    member("time", base::UtcNow());
    member("environment", environment);
    member("event", event.name);
    // Nested in an object of their own, parameters cannot clash with members such as "time".
    writer.Key("parameters");
    writer.BeginObject();
    for (const auto& parameter : event.parameters) {
        std::visit([&](const auto& value) { member(parameter.first, value); }, parameter.second);
    }
    writer.EndObject();
    writer.EndObject();
    return writer.Take();
}

}  // namespace

bool FileAnalytics::Start(std::string_view name)
{
    // Succeeds but leaves `environment` unset, which is what makes Send drop everything.
    if (file.empty()) return true;
    // Opening to append creates a missing file and keeps the content of an existing one.
    if (!std::ofstream(file, std::ios::app)) return false;
    environment = name;
    return true;
}

void FileAnalytics::Send(const AnalyticsEvent& event)
{
    if (!environment) return;
    std::error_code error;
    // On failure file_size returns the largest value, which would pass the comparison, hence the
    // check of `error` after it. The size is taken before writing, so a file one byte short of the
    // limit still gets a whole line.
    if (std::filesystem::file_size(file, error) >= kMostBytes && !error) {
        std::filesystem::rename(file, file.string() + ".old", error);
    }
    std::ofstream(file, std::ios::app) << LineFor(event, *environment) << '\n';
}

}  // namespace services
