/*
 * Stores the tournament bracket as JSON in local storage and finds the player's next opponent in
 * it. Simulate shuffles only `positions`; the pairs have to be filled from it afterwards.
 */
#include "modes/model/tournament/champions_single_player_data.h"

#include "base/json.h"
#include "base/random.h"
#include "core/model/friction_type.h"
#include "core/model/fuel_type.h"
#include "engine/storage/storage.h"

namespace modes {
namespace {

constexpr std::string_view kSaveKey = "Tournament";

}  // namespace

std::optional<ChampionsSinglePlayerData> ChampionsSinglePlayerData::Load()
{
    std::optional<ChampionsSinglePlayerData> data;
    engine::LocalSave().Read(kSaveKey, [&](std::string_view json) {
        // Text that does not parse leaves `data` empty, so the caller sees the same result as with
        // no record.
        if (auto parsed = base::FromJson<ChampionsSinglePlayerData>(json))
            data = *std::move(parsed);
        return data.has_value();
    });
    return data;
}

void ChampionsSinglePlayerData::Save() const
{
    engine::LocalSave().Write(kSaveKey, base::ToJson(*this));
}

void ChampionsSinglePlayerData::Simulate()
{
    base::Shuffle(positions);
}

const race::Racer* ChampionsSinglePlayerData::GetRacer() const
{
    switch (round) {
        case 0:
            return GetRacerHelper(firstRounds);
        case 1:
            return GetRacerHelper(secondRounds);
        case 2:
            return GetRacerHelper({&finalRound, 1});
        // Past the final there is no opponent, which is how callers recognise a finished
        // tournament.
        default:
            return nullptr;
    }
}

// Returns the other seat of the first pair that holds the player, or null if none does. The
// pointer leads into the given pairs and lives no longer than they do.
const race::Racer* ChampionsSinglePlayerData::GetRacerHelper(std::span<const Round> rounds)
{
    for (const Round& pair : rounds) {
        if (pair.isPlayer != Round::kNoPlayer) {
            return pair.isPlayer == 0 ? &pair.secondRacer : &pair.firstRacer;
        }
    }
    return nullptr;
}

}  // namespace modes
