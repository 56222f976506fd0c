#pragma once

#include <string>
#include <string_view>

namespace vorn {

/// What the server gave this device for each mail address that signed in here by password. Shown
/// at the next sign-in to that account, it keeps guesses made elsewhere from locking the device
/// out. Kept in protected storage, as the credential is, and kept at sign-out too.
class DeviceProof {
public:
    static constexpr char ProofsKey[] = "DeviceProofs.json";

    /// Sends for the proofs without waiting; true once reading them takes no time.
    static bool IsAtHand();
    /// Empty when there is none, or while the store has not answered.
    static std::string Get(std::string_view mail);
    static void Save(std::string_view mail, const std::string& proof);
};

}  // namespace vorn
