#pragma once

#include "core/abstract_singleton.h"

namespace online {

/// The Zeda Rezaz that the player has put into an online race, from the lobby to the green light.
/// Whatever it gives back it forgets, so nothing is returned twice. All but `Bet` save the profile.
class Stake : public core::AbstractSingleton<Stake> {
public:
    void PayEntry(int fee);
    /// A raise or a call. It takes the whole balance if that is less.
    void Bet(int amount);

    void ReturnBets();
    void ReturnAll();
    /// The bets are lost, or paid for by `compensation`. The entry is still held.
    void GiveUpBets(int compensation = 0);
    /// The race has been run for it.
    void Clear();

private:
    float entry = 0;
    float bets = 0;
};

}  // namespace online
