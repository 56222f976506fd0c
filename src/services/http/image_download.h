#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/callback.h"

namespace services {

/// Fetches a PNG, JPEG or WebP picture of modest size from an http or https address. `done` runs
/// once, on a later frame, with the picture as the bytes of a PNG file, or with none.
/// The address comes from another player, so it is refused, before any connection, unless it
/// leads to a public host (base::IsPublicWebAddress), and so is a redirect.
void DownloadImage(std::string_view url, base::Callback<const std::optional<std::string>&> done);

/// Lets pictures come from this machine and private networks too; for tests, whose picture hosts
/// are on loopback.
void AllowPicturesFromPrivateHosts(bool isAllowed);

}  // namespace services
