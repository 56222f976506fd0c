#pragma once

#include <string>
#include <string_view>

namespace server {

/// The one spelling under which an address is stored; a refusal for what is no address.
std::string CheckedMail(std::string_view typed);
void CheckNewPassword(std::string_view password);

}  // namespace server
