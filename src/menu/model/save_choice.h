#pragma once

#include <optional>

#include "menu/model/account.h"

namespace core {
struct SavedGame;
}

/// The choice between the device's save and the cloud copy, after signing in to an old account.
namespace menu {

/// While this holds, nothing may be sent to the cloud. It outlasts a restart of the game.
bool IsSaveChoicePending();
void SetSaveChoicePending(bool pending);

CloudCopy MakeCloudCopy(const core::SavedGame& game);

/// The game with those sections replaced that the copy has. Nothing if any of them is unreadable
/// or the result has no car.
std::optional<core::SavedGame> WithCloudCopy(core::SavedGame game, const CloudCopy& copy);

}  // namespace menu
