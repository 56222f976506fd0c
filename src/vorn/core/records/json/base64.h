#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Standard Base64, with padding and without line breaks.
namespace vorn {

std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace vorn
