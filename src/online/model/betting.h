#pragma once

namespace online {

/// The pot of a quick race, in Zeda Rezaz. Each side keeps its own copy and applies both players'
/// moves to it.
struct Betting {
    static constexpr int kEntryFee = 100;
    static constexpr int kOpeningBet = 200;
    /// Keeps the bank within what a race can pay.
    static constexpr int kHighestBet = 1 << 27;
    /// Beyond what one player's raises and call can add up to: the raises double up to the highest,
    /// so all of them come to less than twice that, and a call is half the bet after the last.
    static constexpr int kMostBets = 3 * kHighestBet;
    static constexpr int kLosersShareDivisor = 10;

    int bankAmount = 2 * kEntryFee;
    int currentBet = kOpeningBet;  ///< What the next raise costs.
    bool needToBet = false;        ///< The other player has raised, so racing costs a call.

    bool CanRaise(float balance) const
    {
        return currentBet <= kHighestBet && balance >= 2.0 * currentBet;
    }
    int CallAmount() const { return currentBet / 2; }

    /// A raise does not first match the one before it.
    void AddRaise()
    {
        bankAmount += currentBet;
        currentBet *= 2;
    }
    void AddCall() { bankAmount += CallAmount(); }

    /// What the player who stays is paid when the other one leaves.
    int Forfeit() const { return bankAmount / 2; }
    /// Paid on top of the bank.
    int LosersReward() const { return bankAmount / kLosersShareDivisor; }
};

}  // namespace online
