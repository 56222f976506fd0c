#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/json_writer.h"
#include "base/record.h"
#include "services/backend/wire/account.h"
#include "services/backend/wire/catalog.h"
#include "services/backend/wire/error.h"
#include "services/backend/wire/matchmaking.h"

/// The backend's protocol, shared by the client and the server. Every call is an HTTP POST of one
/// JSON record. Status 200 carries the reply record; any other status carries a BackendError. A
/// signed-in caller sends "Authorization: Bearer " and the session's token.
namespace services {

inline constexpr base::JsonStyle kWireStyle{.enumsByName = true};

enum class Access { Anyone, SignedIn };

/// One call of the backend: its address and the records that go there and back.
template <class RequestRecord, class ReplyRecord>
struct Endpoint {
    using Request = RequestRecord;
    using Reply = ReplyRecord;

    std::string_view path;
    Access access = Access::SignedIn;
};

/// The reply of a call that only succeeds or fails.
struct Done {
    RECORD_FIELDS()
};

/// The reply of a cloud function: an execution error, or its return value as packed JSON.
struct FunctionReply {
    std::optional<ExecutionError> Error;
    std::optional<std::string> Payload;

    RECORD_FIELDS(Error, Payload)
};

namespace endpoints {

inline constexpr Endpoint<SignInRequest, SignInReply> kSignIn{"/v1/account/sign-in",
                                                              Access::Anyone};
inline constexpr Endpoint<RegisterRequest, SignInReply> kRegister{"/v1/account/register",
                                                                  Access::Anyone};
inline constexpr Endpoint<RecoveryRequest, Done> kSendRecoveryMail{"/v1/account/recover",
                                                                   Access::Anyone};
inline constexpr Endpoint<LinkRequest, Done> kLink{"/v1/account/link"};
inline constexpr Endpoint<LinkRequest, Done> kUnlink{"/v1/account/unlink"};
inline constexpr Endpoint<AccountRequest, AccountInfo> kGetAccount{"/v1/account/info"};
/// Ends the session that makes the call.
inline constexpr Endpoint<Done, Done> kSignOut{"/v1/account/sign-out"};

inline constexpr Endpoint<PurchaseRequest, PurchaseReply> kPurchase{"/v1/catalog/purchase"};

inline constexpr Endpoint<CreateTicketRequest, TicketKey> kCreateTicket{
    "/v1/matchmaking/create-ticket"};
inline constexpr Endpoint<TicketKey, Ticket> kGetTicket{"/v1/matchmaking/ticket"};
inline constexpr Endpoint<CancelTicketsRequest, Done> kCancelTickets{
    "/v1/matchmaking/cancel-tickets"};
inline constexpr Endpoint<MatchKey, Match> kGetMatch{"/v1/matchmaking/match"};

/// Followed by a cloud function's name. The body is its parameter, the reply a FunctionReply.
inline constexpr std::string_view kFunctionPrefix = "/v1/functions/";

}  // namespace endpoints

}  // namespace services
