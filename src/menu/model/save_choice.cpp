/*
 * Remembers an open choice between two saves, and turns a game into a cloud copy and back. Both
 * directions walk the same list of sections.
 */
#include "menu/model/save_choice.h"

#include "base/text.h"
#include "core/player/saved_game.h"
#include "engine/storage/storage.h"

namespace menu {

namespace {
constexpr std::string_view kPendingKey = "SaveChoicePending";
}

bool IsSaveChoicePending()
{
    return engine::Prefs().HasKey(kPendingKey);
}

void SetSaveChoicePending(bool pending)
{
    // The key's presence is the flag, so clearing it means deleting the key; storing 0 would still
    // read as pending.
    pending ? engine::Prefs().SetInt(kPendingKey, 1) : engine::Prefs().DeleteKey(kPendingKey);
}

CloudCopy MakeCloudCopy(const core::SavedGame& game)
{
    CloudCopy copy;
    for (const std::string_view key : core::SavedGame::kPlayerSections) {
        copy.emplace(key, *game.SectionJson(key));
    }
    return copy;
}

std::optional<core::SavedGame> WithCloudCopy(core::SavedGame game, const CloudCopy& copy)
{
    for (const std::string_view key : core::SavedGame::kPlayerSections) {
        const auto entry = copy.find(key);
        // A section that the copy lacks keeps the device's data.
        if (entry == copy.end()) continue;
        // Only the special event may be absent, and an empty text says so as well.
        const std::string_view json = entry->second;
        const auto reading = game.ReadSection(key, base::Trim(json).empty() ? "null" : json);
        // The game was passed by value, so sections already replaced are dropped with it.
        if (reading == core::SavedGame::Reading::Unreadable) return std::nullopt;
    }
    if (game.cars.Count() == 0) return std::nullopt;
    return game;
}

}  // namespace menu
