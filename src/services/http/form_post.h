#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/callback.h"

namespace services {

enum class HttpOutcome { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

struct HttpReply {
    HttpOutcome outcome = HttpOutcome::InProgress;
    std::string body;
    std::string error;  ///< Why the outcome is not a success.
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Posts a URL-encoded form to an http or https address. `done` runs once, on a later frame.
void PostForm(std::string_view url, const FormFields& fields,
              base::Callback<const HttpReply&> done);

}  // namespace services
