#pragma once

#include <array>
#include <optional>
#include <span>

#include "base/record.h"
#include "race/model/racer.h"

namespace modes {

/// The bracket of a knockout tournament of eight. It is kept on this device only.
struct ChampionsSinglePlayerData {
    /// One pair.
    struct Round {
        static constexpr int kNoPlayer = -1;

        race::Racer firstRacer;
        race::Racer secondRacer;
        int isPlayer = kNoPlayer;  ///< The player's seat: 0 the first, 1 the second.

        RECORD_FIELDS(firstRacer, secondRacer, isPlayer)
    };

    int round = 0;  ///< The next to race: 0 quarterfinal, 1 semifinal, 2 final, 3 none.
    bool defeated = false;
    std::array<Round, 4> firstRounds;
    std::array<Round, 2> secondRounds;
    Round finalRound;
    std::array<int, 8> positions = {0, 1, 2, 3, 4, 5, 6, 7};  ///< The racers in seat order.
    bool winFirstRound = false;
    bool winSecoundRound = false;

    /// The record stored under "Tournament", if there is a readable one.
    static std::optional<ChampionsSinglePlayerData> Load();
    void Save() const;

    /// Draws the seats.
    void Simulate();

    /// The player's opponent in the current round, if there is one.
    const race::Racer* GetRacer() const;
    static const race::Racer* GetRacerHelper(std::span<const Round> rounds);

    RECORD_FIELDS(round, defeated, firstRounds, secondRounds, finalRound, positions, winFirstRound,
                  winSecoundRound)
};

}  // namespace modes
