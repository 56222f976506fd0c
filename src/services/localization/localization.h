#pragma once

#include <string>
#include <string_view>

/// Texts in the player's language. Every table in content/data/text/ has a row for each text and a
/// column for each language; the English text, in the column "En", is the key.
namespace services {

/// Takes a column's name. Texts marked with `qsTr` in a layout follow too.
void SetLanguage(std::string_view language);

/// The key itself if the tables lack the text or its translation.
std::string Localize(std::string_view key);

}  // namespace services
