#pragma once

#include "server/rules/exchange.h"

namespace server {

/// Deletes what has had its time. Any number of servers may do so at once.
void KeepHouse(const Exchange& exchange);

}  // namespace server
