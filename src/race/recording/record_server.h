#pragma once

#include "services/http/form_post.h"

namespace race {

inline constexpr std::string_view kRunPage = "Dwyx/RecordPlayerRun.php";
inline constexpr std::string_view kSecondRunPage = "Dwyx/RecordPlayerRun2.php";

/// The address of a page of the record server; empty while no server is set.
std::string RecordServerUrl(std::string_view page);

/// Posts a message as the server takes it. With an empty address nothing is sent or answered.
void PostMessage(std::string_view url, const std::string& message,
                 base::Callback<const services::HttpReply&> done);

}  // namespace race
