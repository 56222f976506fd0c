#include "vorn/modules/auth/fab_auth.h"

#include "vorn/core/config/settings.h"
#include "vorn/core/storage/device_proof.h"

namespace vorn {
namespace {

using services::SignInKind;

constexpr char kTitleID[] = "holeshot";

}  // namespace

void FabAuth::Init()
{
    authData = &VornScriptable::Get<AuthData>();
}

bool FabAuth::IsLoggined() const
{
    return services::Backend().IsSignedIn();
}

void FabAuth::RegisterWithMailAndPassword(const VornMailRegistrationRequest& request,
                                          Completion<services::SignInReply> onReply,
                                          OnFailed onFailed)
{
    const auto onRegistered = [this, mail = request.Mail, onReply,
                               onFailed](const services::SignInReply& account) {
        if (!account.DeviceProof.empty()) DeviceProof::Save(mail, account.DeviceProof);
        const auto onSetUp = [account, onReply](const FunctionPostLoginResult&) {
            onReply(account);
        };
        Execute(AzureFunctions::PostAuthMethod, PostLoginRequest(account.Session.PlayerID, true),
                onSetUp, onFailed);
        services::Backend().RestoreSession(completedSession);
    };
    Call(services::endpoints::kRegister, {request.Mail, request.Password, request.DisplayName},
         onRegistered, onFailed);
}

void FabAuth::LoginWithMailAndPassword(const VornMailLoginRequest& request, OnLogin onLogin,
                                       OnFailed onFailed)
{
    Login({.Kind = SignInKind::PASSWORD,
           .Identity = request.Mail,
           .Secret = request.Password,
           .DeviceProof = DeviceProof::Get(request.Mail)},
          onLogin, onFailed);
}

void FabAuth::LoginWithCustomID(const std::string& customID, OnLogin onLogin, OnFailed onFailed)
{
    Login({.Kind = SignInKind::CUSTOM_ID, .Secret = customID}, onLogin, onFailed);
}

void FabAuth::LoginWithDevice(const std::string& deviceID, OnLogin onLogin, OnFailed onFailed)
{
    Login({.Kind = SignInKind::DEVICE_ID, .Secret = deviceID}, onLogin, onFailed);
}

void FabAuth::LoginWithGoogle(const std::string& serverAuthCode, OnLogin onLogin, OnFailed onFailed)
{
    Login({.Kind = SignInKind::GOOGLE, .Secret = serverAuthCode}, onLogin, onFailed);
}

void FabAuth::LoginWithSteam(const std::string& steamTicket, OnLogin onLogin, OnFailed onFailed)
{
    Login({.Kind = SignInKind::STEAM, .Secret = steamTicket}, onLogin, onFailed);
}

void FabAuth::LoginWithOpenID(const std::string& connectionID, const std::string& idToken,
                              OnLogin onLogin, OnFailed onFailed)
{
    Login({.Kind = SignInKind::OPEN_ID, .Identity = connectionID, .Secret = idToken}, onLogin,
          onFailed);
}

void FabAuth::LoginWithFacebook(const std::string& accessToken, OnLogin onLogin, OnFailed onFailed)
{
    Login({.Kind = SignInKind::FACEBOOK, .Secret = accessToken}, onLogin, onFailed);
}

void FabAuth::LoginWithApple(const std::string& identityToken, OnLogin onLogin, OnFailed onFailed)
{
    Login({.Kind = SignInKind::APPLE, .Secret = identityToken}, onLogin, onFailed);
}

void FabAuth::LoginWithPlaystation(const VornLoginWithPlaystationRequest& request, OnLogin onLogin,
                                   OnFailed onFailed)
{
    Login({.Kind = SignInKind::PLAYSTATION,
           .Secret = request.AuthCode,
           .IssuerID = request.IssuerId,
           .RedirectURI = request.RedirectUri},
          onLogin, onFailed);
}

void FabAuth::SendPasswordRecovery(const std::string& mail, Completion<services::Done> onReply,
                                   OnFailed onFailed)
{
    Call(services::endpoints::kSendRecoveryMail, {mail, kTitleID}, onReply, onFailed);
}

void FabAuth::LinkFacebookAccount(const std::string& accessToken,
                                  Completion<services::Done> onReply, OnFailed onFailed)
{
    Call(services::endpoints::kLink, {SignInKind::FACEBOOK, accessToken}, onReply, onFailed);
}

void FabAuth::LinkAppleAccount(const std::string& identityToken, Completion<services::Done> onReply,
                               OnFailed onFailed)
{
    Call(services::endpoints::kLink, {SignInKind::APPLE, identityToken}, onReply, onFailed);
}

void FabAuth::LinkGoogleAccount(const std::string& serverAuthCode,
                                Completion<services::Done> onReply, OnFailed onFailed)
{
    Call(services::endpoints::kLink, {SignInKind::GOOGLE, serverAuthCode}, onReply, onFailed);
}

void FabAuth::LinkSteamAccount(const std::string& steamTicket, Completion<services::Done> onReply,
                               OnFailed onFailed)
{
    Call(services::endpoints::kLink, {SignInKind::STEAM, steamTicket}, onReply, onFailed);
}

void FabAuth::UnlinkFacebookAccount(Completion<services::Done> onReply, OnFailed onFailed)
{
    Call(services::endpoints::kUnlink, {SignInKind::FACEBOOK}, onReply, onFailed);
}

void FabAuth::UnlinkAppleAccount(Completion<services::Done> onReply, OnFailed onFailed)
{
    Call(services::endpoints::kUnlink, {SignInKind::APPLE}, onReply, onFailed);
}

void FabAuth::UnlinkGoogleAccount(Completion<services::Done> onReply, OnFailed onFailed)
{
    Call(services::endpoints::kUnlink, {SignInKind::GOOGLE}, onReply, onFailed);
}

void FabAuth::UnlinkSteamAccount(Completion<services::Done> onReply, OnFailed onFailed)
{
    Call(services::endpoints::kUnlink, {SignInKind::STEAM}, onReply, onFailed);
}

void FabAuth::Logout()
{
    completedSession.reset();
    // The server ends the session too. The game is signed out at once, whether or not that call
    // gets through, and the call keeps the token that it was sent with.
    if (services::Backend().IsSignedIn()) {
        Call(
            services::endpoints::kSignOut, {}, [](const services::Done&) {},
            [](const VornError&) {});
    }
    services::Backend().ForgetSession();
}

services::PreloadRequest FabAuth::GetLoginRequestParams() const
{
    return {.Account = authData->PreloadAccountInfo,
            .Statistics = authData->PreloadStatistics,
            .Inventory = authData->PreloadInventory,
            .Data = authData->PreloadUserData,
            .TitleData = authData->PreloadTitleData,
            .Currencies = authData->PreloadCurrency};
}

FunctionPostLoginRequest FabAuth::PostLoginRequest(const std::string& profileID, bool isNew) const
{
    FunctionPostLoginRequest request{{profileID}};
    request.NewlyCreated = isNew;
    request.AuthGenerateName = authData->AutoGenerateRandomNickname;
    request.RandomNamePrefix = authData->RandomNamePrefix;
    return request;
}

void FabAuth::Login(services::SignInRequest request, OnLogin onLogin, OnFailed onFailed)
{
    request.Preload = GetLoginRequestParams();
    const auto onSession = [this, mail = request.Identity, onLogin,
                            onFailed](const services::SignInReply& login) {
        // Only a sign-in by password is given one, and it is kept whatever comes next.
        if (!login.DeviceProof.empty()) DeviceProof::Save(mail, login.DeviceProof);
        FetchPostLoginData(login, onLogin, onFailed);
    };
    Call(services::endpoints::kSignIn, request, onSession, onFailed);
}

void FabAuth::FetchPostLoginData(const services::SignInReply& login, OnLogin onLogin,
                                 OnFailed onFailed)
{
    FunctionPostLoginRequest request = PostLoginRequest(login.Session.PlayerID, login.NewlyCreated);
    request.PreloadAccountData = authData->PreloadAccountInfo;
    request.PreloadPlayerLevel = authData->PreloadLevelData;
    request.PreloadClan = authData->PreloadClan;

    const auto onData = [this, login, onLogin](const FunctionPostLoginResult& data) {
        // Another sign-in may have opened its session meanwhile; the one that ends last holds.
        completedSession = login.Session;
        services::Backend().RestoreSession(completedSession);
        onLogin(WithGeneratedName(login, data.DisplayName), data);
    };
    const auto giveUp = [this, onFailed](const VornError& error) {
        services::Backend().RestoreSession(completedSession);
        onFailed(error);
    };
    Execute(AzureFunctions::PostAuthMethod, request, onData, giveUp);
}

services::SignInReply FabAuth::WithGeneratedName(services::SignInReply login,
                                                 const std::string& name) const
{
    if (login.NewlyCreated && authData->AutoGenerateRandomNickname &&
        authData->PreloadAccountInfo) {
        if (!login.Preloaded.Profile) login.Preloaded.Profile.emplace();
        login.Preloaded.Profile->DisplayName = name;
    }
    return login;
}

}  // namespace vorn
