#pragma once

#include <string_view>

namespace core {

/// Opens the scene's InfoPopup with this text.
void ShowInfo(std::string_view info);

}  // namespace core
