#pragma once

#include <optional>

#include "engine/ui/load_area.h"
#include "vorn/core/records/common/error.h"

namespace online {

/// Tells on a game screen that a read from the server failed, as its other failures are told: the
/// toast gives the server's message, and the content's place the line that it could not be
/// loaded. Opening the screen or tab again reads again.
void ShowLoadFailure(const ui::LoadArea& area, const std::optional<vorn::VornError>& error);

}  // namespace online
