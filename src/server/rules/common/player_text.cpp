#include "server/rules/common/player_text.h"

#include <algorithm>
#include <cctype>

#include "base/text.h"
#include "server/rules/refusal.h"
#include "vorn/core/records/chat/chat_config.h"

namespace server {
namespace {

constexpr int kMaxNameLength = 32;

bool IsInWord(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || std::isalpha(byte);
}

bool IsBadWord(const vorn::ChatConfigData& chat, std::string_view word)
{
    const std::string folded = base::ToLower(word);
    return std::ranges::any_of(chat.AdditionalBadWorldList, [&](const std::string& bad) {
        return base::ToLower(bad) == folded;
    });
}

}  // namespace

bool HasControlCharacter(std::string_view text)
{
    return std::ranges::any_of(text, [](unsigned char byte) { return std::iscntrl(byte); });
}

std::string Censor(const vorn::ChatConfigData& chat, std::string_view text)
{
    std::string result;
    while (!text.empty()) {
        const auto length = std::ranges::find_if_not(text, IsInWord) - text.begin();
        const std::string_view piece = text.substr(0, std::max<std::size_t>(length, 1));
        text.remove_prefix(piece.size());
        if (length == 0 || !IsBadWord(chat, piece)) {
            result += piece;
            continue;
        }
        for (int i = base::CharacterCount(piece); i > 0; --i) {
            result += chat.GetCensorChar();
        }
    }
    return result;
}

std::string CheckedName(const vorn::ChatConfigData& chat, std::string_view name)
{
    name = base::Trim(name);
    Require(
        !name.empty() && base::CharacterCount(name) <= kMaxNameLength && !HasControlCharacter(name),
        ErrorCode::DISPLAY_NAME_NOT_AVAILABLE,
        fmt::format("A name has 1 to {} characters", kMaxNameLength));
    Require(Censor(chat, name) == name, ErrorCode::DISPLAY_NAME_NOT_AVAILABLE);
    return std::string(name);
}

std::string CheckedText(const vorn::ChatConfigData& chat, std::string_view text)
{
    std::string censored = Censor(chat, text);
    RequireValid(chat.AutomaticModeration || censored == text,
                 "This text has a word that is not allowed");
    return censored;
}

}  // namespace server
