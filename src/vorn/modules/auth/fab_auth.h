#pragma once

#include <optional>
#include <string>

#include "vorn/core/fab_executer.h"
#include "vorn/core/records/auth/functions.h"
#include "vorn/core/records/auth/results.h"

namespace vorn {

struct AuthData;

/// The backend calls of the sign-in module.
class IFabAuth {
public:
    using OnLogin = base::Callback<const services::SignInReply&, const FunctionPostLoginResult&>;

    virtual bool IsLoggined() const = 0;
    /// Creates the account, and leaves the current sign-in as it is.
    virtual void RegisterWithMailAndPassword(const VornMailRegistrationRequest& request,
                                             Completion<services::SignInReply> onReply,
                                             OnFailed onFailed) = 0;
    virtual void LoginWithMailAndPassword(const VornMailLoginRequest& request, OnLogin onLogin,
                                          OnFailed onFailed) = 0;
    virtual void LoginWithCustomID(const std::string& customID, OnLogin onLogin,
                                   OnFailed onFailed) = 0;
    virtual void LoginWithDevice(const std::string& deviceID, OnLogin onLogin,
                                 OnFailed onFailed) = 0;
    virtual void LoginWithGoogle(const std::string& serverAuthCode, OnLogin onLogin,
                                 OnFailed onFailed) = 0;
    virtual void LoginWithSteam(const std::string& steamTicket, OnLogin onLogin,
                                OnFailed onFailed) = 0;
    virtual void LoginWithOpenID(const std::string& connectionID, const std::string& idToken,
                                 OnLogin onLogin, OnFailed onFailed) = 0;
    virtual void LoginWithFacebook(const std::string& accessToken, OnLogin onLogin,
                                   OnFailed onFailed) = 0;
    virtual void LoginWithApple(const std::string& identityToken, OnLogin onLogin,
                                OnFailed onFailed) = 0;
    virtual void LoginWithPlaystation(const VornLoginWithPlaystationRequest& request,
                                      OnLogin onLogin, OnFailed onFailed) = 0;
    virtual void SendPasswordRecovery(const std::string& mail, Completion<services::Done> onReply,
                                      OnFailed onFailed) = 0;
    virtual void LinkFacebookAccount(const std::string& accessToken,
                                     Completion<services::Done> onReply, OnFailed onFailed) = 0;
    virtual void LinkAppleAccount(const std::string& identityToken,
                                  Completion<services::Done> onReply, OnFailed onFailed) = 0;
    virtual void LinkGoogleAccount(const std::string& serverAuthCode,
                                   Completion<services::Done> onReply, OnFailed onFailed) = 0;
    virtual void LinkSteamAccount(const std::string& steamTicket,
                                  Completion<services::Done> onReply, OnFailed onFailed) = 0;
    virtual void UnlinkFacebookAccount(Completion<services::Done> onReply, OnFailed onFailed) = 0;
    virtual void UnlinkAppleAccount(Completion<services::Done> onReply, OnFailed onFailed) = 0;
    virtual void UnlinkGoogleAccount(Completion<services::Done> onReply, OnFailed onFailed) = 0;
    virtual void UnlinkSteamAccount(Completion<services::Done> onReply, OnFailed onFailed) = 0;
    virtual void Logout() = 0;

protected:
    ~IFabAuth() = default;
};

/// A sign-in is two calls: one opens the session, the next fetches what the modules need. The
/// session is kept only when both succeed.
class FabAuth : public FabExecuter, public IFabAuth {
public:
    bool IsLoggined() const override;
    void RegisterWithMailAndPassword(const VornMailRegistrationRequest& request,
                                     Completion<services::SignInReply> onReply,
                                     OnFailed onFailed) override;
    void LoginWithMailAndPassword(const VornMailLoginRequest& request, OnLogin onLogin,
                                  OnFailed onFailed) override;
    void LoginWithCustomID(const std::string& customID, OnLogin onLogin,
                           OnFailed onFailed) override;
    void LoginWithDevice(const std::string& deviceID, OnLogin onLogin, OnFailed onFailed) override;
    void LoginWithGoogle(const std::string& serverAuthCode, OnLogin onLogin,
                         OnFailed onFailed) override;
    void LoginWithSteam(const std::string& steamTicket, OnLogin onLogin,
                        OnFailed onFailed) override;
    void LoginWithOpenID(const std::string& connectionID, const std::string& idToken,
                         OnLogin onLogin, OnFailed onFailed) override;
    void LoginWithFacebook(const std::string& accessToken, OnLogin onLogin,
                           OnFailed onFailed) override;
    void LoginWithApple(const std::string& identityToken, OnLogin onLogin,
                        OnFailed onFailed) override;
    void LoginWithPlaystation(const VornLoginWithPlaystationRequest& request, OnLogin onLogin,
                              OnFailed onFailed) override;
    void SendPasswordRecovery(const std::string& mail, Completion<services::Done> onReply,
                              OnFailed onFailed) override;
    void LinkFacebookAccount(const std::string& accessToken, Completion<services::Done> onReply,
                             OnFailed onFailed) override;
    void LinkAppleAccount(const std::string& identityToken, Completion<services::Done> onReply,
                          OnFailed onFailed) override;
    void LinkGoogleAccount(const std::string& serverAuthCode, Completion<services::Done> onReply,
                           OnFailed onFailed) override;
    void LinkSteamAccount(const std::string& steamTicket, Completion<services::Done> onReply,
                          OnFailed onFailed) override;
    void UnlinkFacebookAccount(Completion<services::Done> onReply, OnFailed onFailed) override;
    void UnlinkAppleAccount(Completion<services::Done> onReply, OnFailed onFailed) override;
    void UnlinkGoogleAccount(Completion<services::Done> onReply, OnFailed onFailed) override;
    void UnlinkSteamAccount(Completion<services::Done> onReply, OnFailed onFailed) override;
    void Logout() override;

private:
    void Init() override;
    services::PreloadRequest GetLoginRequestParams() const;
    FunctionPostLoginRequest PostLoginRequest(const std::string& profileID, bool isNew) const;
    void Login(services::SignInRequest request, OnLogin onLogin, OnFailed onFailed);
    void FetchPostLoginData(const services::SignInReply& login, OnLogin onLogin, OnFailed onFailed);
    services::SignInReply WithGeneratedName(services::SignInReply login,
                                            const std::string& name) const;

    const AuthData* authData = nullptr;
    std::optional<services::Session> completedSession;  ///< Of the player whom the modules hold.
};

}  // namespace vorn
