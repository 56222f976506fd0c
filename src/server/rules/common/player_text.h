#pragma once

#include <string>
#include <string_view>

#include "base/characters.h"

namespace vorn {
struct ChatConfigData;
}

namespace server {

// The game holds the texts of other players to these too.
using base::HasControlCharacter;
using base::HasHiddenCharacter;

/// The text with each bad word masked. Only whole words count, in any case of their letters, and
/// they are read with their hidden characters left out, their full-width letters folded and their
/// letters from other scripts read as the Latin ones that they pass for. A word is a run of letters
/// and the marks that join them: digits, punctuation and symbols of every script end it.
std::string Censor(const vorn::ChatConfigData& chat, std::string_view text);
/// A player's or clan's name without the blanks around it and with one plain space for each run
/// of spaces inside; a refusal when it will not do, as when it has a bad word. Nothing that a
/// request says turns the word filter off.
std::string CheckedName(const vorn::ChatConfigData& chat, std::string_view name);
/// What others will read of a text that a player wrote: its bad words masked, or a refusal if it
/// has any and the title masks none.
std::string CheckedText(const vorn::ChatConfigData& chat, std::string_view text);
/// The same for each text in JSON, its keys too; the JSON as it came when nothing is masked. Two
/// keys of an object that are, or that masking makes, the same are refused.
std::string CheckedJson(const vorn::ChatConfigData& chat, std::string_view json);
/// A text, or each text in it if it is JSON (its keys too), with its bad words masked, whether or
/// not the title masks them in chats; as it came when nothing is masked. A text that starts with
/// "[" or "{" has to be JSON, so that it is never masked as prose, and its keys are held as
/// CheckedJson holds them: either is refused.
std::string CensoredData(const vorn::ChatConfigData& chat, std::string_view data);

/// A key as a notice shows it: quoted, and cut short if it is long.
std::string QuotedKey(std::string_view key);
/// Why keys that masking would make the same are refused.
std::string SameKeysRefusal(std::string_view key);

}  // namespace server
