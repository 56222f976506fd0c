#pragma once

#include <QByteArray>

#include <functional>
#include <optional>
#include <string_view>

#include "base/callback.h"
#include "services/http/form_post.h"

namespace services {

/// Whether a request may go to an address, or be redirected there; given the address as written.
using AddressCheck = std::function<bool(std::string_view url)>;

/// Posts `form` to an http or https address or, without one, fetches that address. An answer
/// longer than `mostBytes` is a failure. `done` runs once, on a later frame. With `allows`, an
/// address that it refuses is never connected to, and neither is a redirect that it refuses.
void SendWebRequest(std::string_view url, const std::optional<QByteArray>& form, qint64 mostBytes,
                    base::Callback<const HttpReply&> done, const AddressCheck& allows = {});

}  // namespace services
