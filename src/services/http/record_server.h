#pragma once

#include "services/http/form_post.h"

namespace services {

inline constexpr std::string_view kRegisterPage = "Dwyx/Register.php";
inline constexpr std::string_view kRunPage = "Dwyx/RecordPlayerRun.php";
inline constexpr std::string_view kSecondRunPage = "Dwyx/RecordPlayerRun2.php";

/// The address of a page of the record server; empty while no server is set.
std::string RecordServerUrl(std::string_view page);

/// With an empty address nothing is sent or answered.
void PostToRecordServer(std::string_view url, const FormFields& fields,
                        base::Callback<const HttpReply&> done);

}  // namespace services
