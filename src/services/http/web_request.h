#pragma once

#include <QByteArray>

#include <optional>
#include <string_view>

#include "base/callback.h"
#include "services/http/form_post.h"

namespace services {

/// Posts `form` to an http or https address or, without one, fetches that address. An answer
/// longer than `mostBytes` is a failure. `done` runs once, on a later frame.
void SendWebRequest(std::string_view url, const std::optional<QByteArray>& form, qint64 mostBytes,
                    base::Callback<const HttpReply&> done);

}  // namespace services
