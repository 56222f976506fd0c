#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/callback.h"

namespace services {

/// Fetches a PNG, JPEG or WebP picture of modest size from an http or https address. `done` runs
/// once, on a later frame, with the picture as the bytes of a PNG file, or with none.
void DownloadImage(std::string_view url, base::Callback<const std::optional<std::string>&> done);

}  // namespace services
