#pragma once

#include <optional>

#include "base/enum_names.h"
#include "vorn/core/config/window_templates.h"

namespace vorn {

/// The feature windows that a lobby island opens.
NAMED_ENUM(WindowID, NONE, SHOP, FRIENDS, FORGE, EVENTS, MATCHMAKING, CLAN);

/// The window that a menu button opens. A window whose template set or template is not part of
/// the content gives none, and its button is not offered.
using FeatureWindow = std::optional<TemplatePath> (*)();

namespace FeatureWindows {

std::optional<TemplatePath> Store();
std::optional<TemplatePath> Inventory();
std::optional<TemplatePath> LootBoxes();
std::optional<TemplatePath> Chat();
std::optional<TemplatePath> Friends();
std::optional<TemplatePath> Clan();
std::optional<TemplatePath> Leaderboards();
std::optional<TemplatePath> Calendar();
std::optional<TemplatePath> Roulette();
std::optional<TemplatePath> Matchmaking();
std::optional<TemplatePath> Achievements();
std::optional<TemplatePath> ProfileTasks();
std::optional<TemplatePath> Craft();
std::optional<TemplatePath> Notifications();
std::optional<TemplatePath> Events();

/// The first window of the feature; none for NONE.
std::optional<TemplatePath> Of(WindowID window);

}  // namespace FeatureWindows

/// Shows the window when there is one.
void ShowFeatureWindow(const std::optional<TemplatePath>& window);

}  // namespace vorn
