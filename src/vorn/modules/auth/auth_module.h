#pragma once

#include <string>

#include "base/event.h"
#include "vorn/core/completion.h"
#include "vorn/core/records/auth/results.h"
#include "vorn/core/vorn_module.h"

namespace vorn {

class IFabAuth;
struct AuthData;
struct FunctionPostLoginResult;

/// Signs the player in and out. Every sign-in but the one by mail creates a missing account; one
/// that fails leaves the earlier sign-in, or none, as it was.
class IAuth {
public:
    /// Raised once the other modules are seeded, and before the caller's callback.
    base::Event<const VornLoginResult&> OnLoginEvent;
    base::Event<const BaseAuthResult&> OnLogoutEvent;

    virtual void LoginWithMailAndPassword(const VornMailLoginRequest& request,
                                          Completion<VornLoginResult> done) = 0;
    virtual void LoginWithDevice(Completion<VornLoginResult> done) = 0;
    /// The id is the account's whole secret: it must be random, never a public player id.
    virtual void LoginWithCustomID(const std::string& customID,
                                   Completion<VornLoginResult> done) = 0;
    virtual void LoginWithGoolge(const std::string& serverAuthCode,
                                 Completion<VornLoginResult> done) = 0;
    virtual void LoginWithSteam(const std::string& steamTicket,
                                Completion<VornLoginResult> done) = 0;
    virtual void LoginWithFacebook(const std::string& accessToken,
                                   Completion<VornLoginResult> done) = 0;
    virtual void LoginWithOpenID(const std::string& connectionID, const std::string& idToken,
                                 Completion<VornLoginResult> done) = 0;
    virtual void LoginWithPlaystation(const VornLoginWithPlaystationRequest& request,
                                      Completion<VornLoginResult> done) = 0;
    virtual void LoginWithApple(const std::string& identityToken,
                                Completion<VornLoginResult> done) = 0;
    /// Signs in with the saved credential. Without one it fails before it returns.
    virtual void AutoLogin(Completion<VornLoginResult> done) = 0;

    /// Creates a mail account, and signs nobody in.
    virtual void RegisterWithMailAndPassword(const VornMailRegistrationRequest& request,
                                             Completion<BaseAuthResult> done) = 0;
    virtual void SendPasswordRecovery(const std::string& mail, Completion<VornBaseResult> done) = 0;

    virtual void LinkFacebookAccount(const std::string& accessToken,
                                     Completion<VornBaseResult> done) = 0;
    virtual void UnlinkFacebookAccount(Completion<VornBaseResult> done) = 0;
    virtual void LinkGoogleAccount(const std::string& serverAuthCode,
                                   Completion<VornBaseResult> done) = 0;
    virtual void UnlinkGoogleAccount(Completion<VornBaseResult> done) = 0;
    virtual void LinkAppleAccount(const std::string& identityToken,
                                  Completion<VornBaseResult> done) = 0;
    virtual void UnlinkAppleAccount(Completion<VornBaseResult> done) = 0;
    virtual void LinkSteamAccount(const std::string& steamTicket,
                                  Completion<VornBaseResult> done) = 0;
    virtual void UnlinkSteamAccount(Completion<VornBaseResult> done) = 0;

    /// Also forgets the saved credential. It never fails, and is done when it returns.
    virtual void Logout(Completion<BaseAuthResult> done) = 0;
    virtual bool IsLogiledIn() const = 0;

protected:
    ~IAuth() = default;
};

class VornAuthModule : public VornModule, public IAuth {
public:
    void LoginWithMailAndPassword(const VornMailLoginRequest& request,
                                  Completion<VornLoginResult> done) override;
    void LoginWithDevice(Completion<VornLoginResult> done) override;
    void LoginWithCustomID(const std::string& customID, Completion<VornLoginResult> done) override;
    void LoginWithGoolge(const std::string& serverAuthCode,
                         Completion<VornLoginResult> done) override;
    void LoginWithSteam(const std::string& steamTicket, Completion<VornLoginResult> done) override;
    void LoginWithFacebook(const std::string& accessToken,
                           Completion<VornLoginResult> done) override;
    void LoginWithOpenID(const std::string& connectionID, const std::string& idToken,
                         Completion<VornLoginResult> done) override;
    void LoginWithPlaystation(const VornLoginWithPlaystationRequest& request,
                              Completion<VornLoginResult> done) override;
    void LoginWithApple(const std::string& identityToken,
                        Completion<VornLoginResult> done) override;
    void AutoLogin(Completion<VornLoginResult> done) override;

    void RegisterWithMailAndPassword(const VornMailRegistrationRequest& request,
                                     Completion<BaseAuthResult> done) override;
    void SendPasswordRecovery(const std::string& mail, Completion<VornBaseResult> done) override;

    void LinkFacebookAccount(const std::string& accessToken,
                             Completion<VornBaseResult> done) override;
    void UnlinkFacebookAccount(Completion<VornBaseResult> done) override;
    void LinkGoogleAccount(const std::string& serverAuthCode,
                           Completion<VornBaseResult> done) override;
    void UnlinkGoogleAccount(Completion<VornBaseResult> done) override;
    void LinkAppleAccount(const std::string& identityToken,
                          Completion<VornBaseResult> done) override;
    void UnlinkAppleAccount(Completion<VornBaseResult> done) override;
    void LinkSteamAccount(const std::string& steamTicket, Completion<VornBaseResult> done) override;
    void UnlinkSteamAccount(Completion<VornBaseResult> done) override;

    void Logout(Completion<BaseAuthResult> done) override;
    bool IsLogiledIn() const override;

private:
    void Init() override;
    /// The adapter's success handler for a sign-in with this credential.
    base::Callback<const services::SignInReply&, const FunctionPostLoginResult&> CompleteLogin(
        AnyCredential credential, Completion<VornLoginResult> done);
    void LoginPostProcess(const Completion<VornLoginResult>& done, VornLoginResult login,
                          const FunctionPostLoginResult& data);

    IFabAuth* fabAuth = nullptr;
    const AuthData* authData = nullptr;
};

}  // namespace vorn
