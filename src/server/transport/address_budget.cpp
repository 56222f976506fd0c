/*
 * Counts what clients hold against two ceilings, one for each network and one for the whole, under
 * a single mutex. Both ways of taking go through one grant, which returns a shared pointer whose
 * deleter undoes it. That deleter also owns the budget, so the counts last as long as any lease.
 */
#include "server/transport/address_budget.h"

#include "server/security/network_of.h"

namespace server {

std::shared_ptr<AddressBudget> AddressBudget::Make(std::size_t perAddress, std::size_t inAll)
{
    return std::shared_ptr<AddressBudget>(new AddressBudget(perAddress, inAll));
}

AddressBudget::AddressBudget(std::size_t perAddress, std::size_t inAll)
    : perAddress(perAddress), inAll(inAll)
{
}

AddressBudget::Lease AddressBudget::Take(std::string_view peer, std::size_t amount)
{
    return Grant(NetworkOf(peer), amount, true);
}

AddressBudget::Lease AddressBudget::TakeFromAll(std::size_t amount)
{
    return Grant({}, amount, false);
}

AddressBudget::Lease AddressBudget::Grant(std::string network, std::size_t amount,
                                          bool countsAddress)
{
    {
        const std::scoped_lock lock(mutex);
        // Written as a subtraction because taken + amount could overflow, while taken never
        // exceeds inAll. With inAll 100 and taken 70, 30 is granted and 31 refused.
        if (amount > inAll - taken) return nullptr;
        if (countsAddress) {
            Held& held = takenBy[network];
            if (amount > perAddress - held.amount) {
                // The lookup above made an entry for a new network, and a refusal must not leave
                // it behind.
                if (held.leases == 0) takenBy.erase(network);
                return nullptr;
            }
            held.amount += amount;
            ++held.leases;
        }
        taken += amount;
    }
    // A lease must never be empty, or a lease of nothing would read as a refusal.
    static const char kHeld = 0;
    // The lock is released by now: if shared_ptr fails to allocate, it runs the deleter at once,
    // and that locks the mutex again.
    return {&kHeld,
            [budget = shared_from_this(), network = std::move(network), amount,
             countsAddress](const void*) { budget->GiveBack(network, amount, countsAddress); }};
}

void AddressBudget::GiveBack(const std::string& network, std::size_t amount, bool countsAddress)
{
    const std::scoped_lock lock(mutex);
    taken -= amount;
    if (!countsAddress) return;
    const auto held = takenBy.find(network);
    if (held == takenBy.end()) return;  // Never: each lease is counted until it comes back.
    held->second.amount -= amount;
    if (--held->second.leases == 0) takenBy.erase(held);
}

}  // namespace server
