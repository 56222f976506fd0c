#pragma once

#include <string_view>

namespace modes {

/// Shows a mode's rules until the player presses OK.
void ShowRules(std::string_view rules);

}  // namespace modes
