#pragma once

#include <string>
#include <string_view>

namespace vorn {
struct ChatConfigData;
}

namespace server {

bool HasControlCharacter(std::string_view text);
/// The text with each bad word masked. Only whole words count, in any case of their letters.
std::string Censor(const vorn::ChatConfigData& chat, std::string_view text);
/// A player's or clan's name without the blanks around it; a refusal when it will not do.
std::string CheckedName(const vorn::ChatConfigData& chat, std::string_view name, bool bansBadWords);

}  // namespace server
