/*
 * Builds page addresses from the configured server and posts forms to them. An empty address
 * stands for "no server" from one function to the other.
 */
#include "services/http/record_server.h"

#include "base/log.h"
#include "services/platform.h"

namespace services {

std::string RecordServerUrl(std::string_view page)
{
    const std::string& server = Links().recordServer;
    return server.empty() ? "" : fmt::format("{}/{}", server, page);
}

void PostToRecordServer(std::string_view url, const FormFields& fields,
                        base::Callback<const HttpReply&> done)
{
    // `done` is dropped here without running, so no caller may wait for it.
    if (url.empty()) return base::log::Info("No record server is set, so nothing was posted");
    PostForm(url, fields, std::move(done));
}

}  // namespace services
