#pragma once

#include "server/transport/http.h"

namespace server {

struct Exchange;
struct Operation;

namespace status {
inline constexpr int kOk = 200;
inline constexpr int kBadRequest = 400;
inline constexpr int kForbidden = 403;
inline constexpr int kNotFound = 404;
inline constexpr int kWrongMethod = 405;
inline constexpr int kServerError = 500;
inline constexpr int kUnavailable = 503;
}  // namespace status

/// A reply that carries a services::BackendError.
HttpResponse ErrorResponse(int status, int code, std::string message);
HttpResponse NotSignedInResponse();
/// A 503 that asks the client to call again in a moment.
HttpResponse BusyResponse();

/// Runs the operation and puts its reply, or why it was turned down, into the protocol's form.
HttpResponse AnswerCall(const Operation& operation, const Exchange& exchange,
                        const HttpRequest& request);
/// Shows the form for a new password, or takes it.
HttpResponse AnswerRecoveryPage(const Exchange& exchange, const HttpRequest& request);

}  // namespace server
