#pragma once

#include <string>

#include "server/rules/call.h"

namespace server {

/// The run of the offer that the caller may buy now; a refusal when it is over or bought.
std::string RequireOfferRun(const Call& call, const SpecialOffer& offer);
/// The caller has bought that run, which leaves the list of offers.
void MarkOfferBought(const Call& call, const std::string& runID);

}  // namespace server
