#pragma once

#include <string>
#include <string_view>

namespace server {

/// How a letter reads to one who reads the Latin alphabet: in lower case, the Latin letters that it
/// passes for, such as "e" for the Cyrillic "е" and "k" for the Greek "Κ", or else the letter
/// itself. Its look is taken from Unicode's table of confusable characters.
std::string LatinReading(char32_t letter);

/// What a name looks like, whatever the case of its letters: two names that pass for each other,
/// such as "Speed Kings", "SPEED KINGS" and one written with a Cyrillic "е", "Ｓｐｅｅｄ Kings" in
/// full width, or "Bum" and "Burn", have the same skeleton. Spaces count as SingleSpaced leaves
/// them.
std::string NameSkeleton(std::string_view name);
/// What a name looks like as its letters are written, small or capital: Unicode's skeleton, in
/// which a capital "I" passes for a small "l", as in "HiII" and "Hill", which NameSkeleton reads
/// apart since it takes no account of case.
std::string WrittenSkeleton(std::string_view name);

/// The version of Unicode whose tables the skeletons follow, such as "15.0".
std::string SkeletonsUnicodeVersion();

}  // namespace server
