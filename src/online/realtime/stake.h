#pragma once

#include "core/abstract_singleton.h"
#include "engine/time/routine.h"
#include "online/model/held_stake.h"

namespace online {

/// What the player has put into an online race, from the lobby to the green light: Zeda Rezaz, and
/// the race's wear and fuel once it loads. Whatever it gives back it forgets, so nothing is
/// returned twice. Each change is saved with what it changed: the local save holds the stake
/// until the green light, and the game's next start returns one that a closed game left there.
class Stake : public core::AbstractSingleton<Stake> {
public:
    void PayEntry(int fee);
    /// A raise or a call. It takes the whole balance if that is less.
    void Bet(int amount);

    /// Takes the race's wear and fuel from the equipped car.
    void TakeWearAndFuel();

    void ReturnBets();
    void ReturnAll();
    /// The bets are lost, or paid for by `compensation`. The entry is still held.
    void GiveUpBets(int compensation = 0);
    /// The race has been run for it.
    void Clear();
    /// The race has gone before its green light, and nothing was raced for.
    void EndUnrunRace();

private:
    void OnStart() override;
    /// Makes the player's records hold the stake, for the next save.
    void Record();
    engine::Routine TellReturned();

    HeldStake held;
};

}  // namespace online
