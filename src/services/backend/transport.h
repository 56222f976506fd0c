#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "services/backend/wire/error.h"

namespace services {

struct BackendRequest {
    std::string path;
    std::string body;
    std::string token;  ///< Empty for a call that needs no session.
};

struct BackendResponse {
    int status = 200;
    std::string body;
};

/// What the server answered, or why it could not be asked.
using TransportOutcome = std::variant<BackendResponse, BackendError>;

/// Carries requests to the backend.
class Transport {
public:
    virtual ~Transport() = default;

    /// Calls `done` once, on the main thread, possibly at once; never after this object is gone.
    virtual void Post(BackendRequest request, std::function<void(TransportOutcome)> done) = 0;
};

struct HttpSettings {
    std::string serverURL;
    /// Lets plain http reach a host other than this machine, credentials included.
    bool allowInsecure = false;
    /// The longest silence before a request fails.
    std::chrono::milliseconds timeout{15'000};
};

/// HTTP with connections kept open and certificates verified. Redirects are not followed.
std::unique_ptr<Transport> MakeHttpTransport(HttpSettings settings);

inline constexpr char kUnreachableMessage[] = "The server cannot be reached. Check your connection";

}  // namespace services
