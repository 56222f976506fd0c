#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace server {

/// Something that clients hold for a while (bytes of memory, connections), shared out by network
/// address and in all, so that no one address can take what the others need. Its leases may be
/// given back from any thread, and may outlive it.
class AddressBudget : public std::enable_shared_from_this<AddressBudget> {
public:
    /// Gives the amount back when the last copy goes.
    using Lease = std::shared_ptr<const void>;

    static std::shared_ptr<AddressBudget> Make(std::size_t perAddress, std::size_t inAll);

    /// Empty when the amount would take the address past its share or the server past the whole.
    /// `peer` counts by its network, as throttles count it.
    Lease Take(std::string_view peer, std::size_t amount);
    /// For a peer that holds many clients' shares, such as a trusted proxy: only the whole counts.
    Lease TakeFromAll(std::size_t amount);

    std::size_t PerAddress() const { return perAddress; }

private:
    AddressBudget(std::size_t perAddress, std::size_t inAll);

    Lease Grant(std::string network, std::size_t amount, bool countsAddress);
    void GiveBack(const std::string& network, std::size_t amount, bool countsAddress);

    /// What one network holds. It is kept while any lease of it is out, even a lease of nothing.
    struct Held {
        std::size_t amount = 0;
        std::size_t leases = 0;
    };

    std::size_t perAddress;
    std::size_t inAll;
    std::mutex mutex;
    std::size_t taken = 0;
    std::map<std::string, Held, std::less<>> takenBy;
};

}  // namespace server
