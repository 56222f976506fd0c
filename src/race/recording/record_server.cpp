/*
 * Builds page addresses from the configured server link and posts messages to them. With no server
 * set the address is empty, and PostMessage then logs that and returns without calling done.
 */
#include "race/recording/record_server.h"

#include "base/log.h"
#include "services/platform.h"

namespace race {

std::string RecordServerUrl(std::string_view page)
{
    const std::string& server = services::Links().recordServer;
    return server.empty() ? "" : fmt::format("{}/{}", server, page);
}

void PostMessage(std::string_view url, const std::string& message,
                 base::Callback<const services::HttpReply&> done)
{
    if (url.empty()) return base::log::Info("No record server is set, so nothing was posted");
    services::PostForm(url, {{"Message", message}}, std::move(done));
}

}  // namespace race
