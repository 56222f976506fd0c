#pragma once

#include <functional>
#include <string_view>

#include "base/json_reader.h"

namespace server {

/// As base::ReadJson, for what a client sent: it has to be an object, and of few values.
base::Result<> ReadUntrustedJson(std::string_view text,
                                 const std::function<void(base::JsonReader)>& read);

}  // namespace server
