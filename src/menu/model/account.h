#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/callback.h"
#include "base/event.h"

namespace menu {

/// The JSON text of each section of a save, by its key.
using CloudCopy = std::map<std::string, std::string, std::less<>>;

/// What the hub needs of the player's online account. The newest live one is the current one.
class Account {
public:
    Account();
    virtual ~Account();
    Account(const Account&) = delete;
    Account& operator=(const Account&) = delete;

    /// The game's managers include one, so there always is.
    static Account& Current();
    /// The current account while a player is signed in to it, else null.
    static Account* SignedIn();

    virtual bool IsLogin() const = 0;
    virtual std::string GetProfileID() const = 0;
    virtual void OnLoginButtonPress() = 0;
    /// Whether it succeeded.
    virtual bool LogOut() = 0;
    virtual void UpdatePlayerName(const std::string& name) = 0;

    /// Sends the device's save to the cloud, unless that was done a short while ago.
    virtual void Save() = 0;
    /// The reply is empty when the request failed, and an empty copy when there is none yet.
    virtual void GetAllPlayerData(base::Callback<std::optional<CloudCopy>> reply) = 0;
    virtual void SaveProfileInfo(CloudCopy copy) = 0;

    /// To be raised after every sign-in and sign-out.
    static inline base::Event<> signInChanged;

private:
    Account* outer;
};

}  // namespace menu
