#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "server/transport/address_budget.h"
#include "server/transport/socket.h"
#include "server/transport/stream.h"

namespace server {

using WireRequest = boost::beast::http::request<boost::beast::http::string_body>;

/// Answers a request for an upgrade, and from then on serves the connection to `service`. The
/// socket keeps `held` (its shares of the server's budgets) for as long as it lives, and what it
/// has yet to send counts in the peer's share of `unsent` too, if given.
void AcceptWebSocket(Stream stream, const WireRequest& upgrade, SocketService& service,
                     std::string peer, std::shared_ptr<const void> held = nullptr,
                     std::shared_ptr<AddressBudget> unsent = nullptr);

}  // namespace server
