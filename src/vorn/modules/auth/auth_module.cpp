#include "vorn/modules/auth/auth_module.h"

#include "vorn/core/config/settings.h"
#include "vorn/core/storage/credential.h"
#include "vorn/core/title_data/title_data_module.h"
#include "vorn/economy/currency/currency_module.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/economy/items/items_module.h"
#include "vorn/modules/auth/fab_auth.h"
#include "vorn/modules/chat/chat_module.h"
#include "vorn/modules/clan/clan_module.h"
#include "vorn/modules/profile/profile_module.h"

namespace vorn {
namespace {

/// The saved credential, if it is of this kind.
template <class Kind>
std::optional<Kind> Saved()
{
    const auto saved = Credential::Get<BaseCredential>();
    return saved && saved->Type == Kind().Type ? Credential::Get<Kind>() : std::nullopt;
}

template <class Module>
Module& Bound()
{
    auto& module = VornModule::Get<Module>();
    module.Bind();
    return module;
}

Completion<services::Done> ReportLink(CredentialType kind, bool isLinked,
                                      Completion<VornBaseResult> done)
{
    return [kind, isLinked, done](const services::Done&) {
        Succeed(done);
        VornModule::Get<VornProfileModule>().NotifyAboutChangingLinkedAccount(kind, isLinked);
    };
}

}  // namespace

void VornAuthModule::Init()
{
    fabAuth = &FabExecuter::Get<FabAuth>();
    authData = &VornScriptable::Get<AuthData>();
}

void VornAuthModule::LoginWithMailAndPassword(const VornMailLoginRequest& request,
                                              Completion<VornLoginResult> done)
{
    PasswordCredential credential;
    credential.Mail = request.Mail;
    credential.Password = request.Password;
    fabAuth->LoginWithMailAndPassword(request, CompleteLogin(credential, done), FailWith(done));
}

void VornAuthModule::LoginWithDevice(Completion<VornLoginResult> done)
{
    DeviceIDCredential credential;
    credential.DeviceID = Device::DEVICE_ID();
    fabAuth->LoginWithDevice(credential.DeviceID, CompleteLogin(credential, done), FailWith(done));
}

void VornAuthModule::LoginWithCustomID(const std::string& customID,
                                       Completion<VornLoginResult> done)
{
    CustomIDCredential credential;
    credential.CustomID = customID;
    fabAuth->LoginWithCustomID(customID, CompleteLogin(credential, done), FailWith(done));
}

void VornAuthModule::LoginWithGoolge(const std::string& serverAuthCode,
                                     Completion<VornLoginResult> done)
{
    GoogleCredential credential;
    credential.AuthCode = serverAuthCode;
    fabAuth->LoginWithGoogle(serverAuthCode, CompleteLogin(credential, done), FailWith(done));
}

void VornAuthModule::LoginWithSteam(const std::string& steamTicket,
                                    Completion<VornLoginResult> done)
{
    SteamCredential credential;
    credential.SteamTicket = steamTicket;
    fabAuth->LoginWithSteam(steamTicket, CompleteLogin(credential, done), FailWith(done));
}

void VornAuthModule::LoginWithFacebook(const std::string& accessToken,
                                       Completion<VornLoginResult> done)
{
    FacebookCredential credential;
    credential.AccessToken = accessToken;
    fabAuth->LoginWithFacebook(accessToken, CompleteLogin(credential, done), FailWith(done));
}

void VornAuthModule::LoginWithOpenID(const std::string& connectionID, const std::string& idToken,
                                     Completion<VornLoginResult> done)
{
    OpenIDCredential credential;
    credential.ConnectionID = connectionID;
    credential.IDToken = idToken;
    fabAuth->LoginWithOpenID(connectionID, idToken, CompleteLogin(credential, done),
                             FailWith(done));
}

void VornAuthModule::LoginWithPlaystation(const VornLoginWithPlaystationRequest& request,
                                          Completion<VornLoginResult> done)
{
    PlaystationCredential credential;
    credential.AuthCode = request.AuthCode;
    credential.IssuerId = request.IssuerId;
    credential.RedirectUri = request.RedirectUri;
    fabAuth->LoginWithPlaystation(request, CompleteLogin(credential, done), FailWith(done));
}

void VornAuthModule::LoginWithApple(const std::string& identityToken,
                                    Completion<VornLoginResult> done)
{
    AppleCredential credential;
    credential.IdentityToken = identityToken;
    fabAuth->LoginWithApple(identityToken, CompleteLogin(credential, done), FailWith(done));
}

void VornAuthModule::AutoLogin(Completion<VornLoginResult> done)
{
    if (Saved<DeviceIDCredential>()) return LoginWithDevice(done);
    if (const auto saved = Saved<CustomIDCredential>())
        return LoginWithCustomID(saved->CustomID, done);
    if (const auto saved = Saved<PasswordCredential>()) {
        return LoginWithMailAndPassword({saved->Mail, saved->Password}, done);
    }
    if (const auto saved = Saved<GoogleCredential>()) return LoginWithGoolge(saved->AuthCode, done);
    if (const auto saved = Saved<FacebookCredential>()) {
        return LoginWithFacebook(saved->AccessToken, done);
    }
    if (const auto saved = Saved<SteamCredential>())
        return LoginWithSteam(saved->SteamTicket, done);
    if (const auto saved = Saved<AppleCredential>())
        return LoginWithApple(saved->IdentityToken, done);
    if (const auto saved = Saved<OpenIDCredential>()) {
        return LoginWithOpenID(saved->ConnectionID, saved->IDToken, done);
    }
    if (const auto saved = Saved<PlaystationCredential>()) {
        return LoginWithPlaystation({saved->AuthCode, saved->IssuerId, saved->RedirectUri}, done);
    }
    FailWith(done)(VornError::CredentialNotFound());
}

void VornAuthModule::RegisterWithMailAndPassword(const VornMailRegistrationRequest& request,
                                                 Completion<BaseAuthResult> done)
{
    const auto onReply = [done](const services::SignInReply& reply) {
        Succeed(done, {.ProfileID = reply.Session.PlayerID});
    };
    fabAuth->RegisterWithMailAndPassword(request, onReply, FailWith(done));
}

void VornAuthModule::SendPasswordRecovery(const std::string& mail, Completion<VornBaseResult> done)
{
    fabAuth->SendPasswordRecovery(mail, SucceedWith(done), FailWith(done));
}

void VornAuthModule::LinkFacebookAccount(const std::string& accessToken,
                                         Completion<VornBaseResult> done)
{
    fabAuth->LinkFacebookAccount(accessToken, ReportLink(CredentialType::FACEBOOK, true, done),
                                 FailWith(done));
}

void VornAuthModule::UnlinkFacebookAccount(Completion<VornBaseResult> done)
{
    fabAuth->UnlinkFacebookAccount(ReportLink(CredentialType::FACEBOOK, false, done),
                                   FailWith(done));
}

void VornAuthModule::LinkGoogleAccount(const std::string& serverAuthCode,
                                       Completion<VornBaseResult> done)
{
    fabAuth->LinkGoogleAccount(serverAuthCode, ReportLink(CredentialType::GOOGLE, true, done),
                               FailWith(done));
}

void VornAuthModule::UnlinkGoogleAccount(Completion<VornBaseResult> done)
{
    fabAuth->UnlinkGoogleAccount(ReportLink(CredentialType::GOOGLE, false, done), FailWith(done));
}

void VornAuthModule::LinkAppleAccount(const std::string& identityToken,
                                      Completion<VornBaseResult> done)
{
    fabAuth->LinkAppleAccount(identityToken, ReportLink(CredentialType::APPLE, true, done),
                              FailWith(done));
}

void VornAuthModule::UnlinkAppleAccount(Completion<VornBaseResult> done)
{
    fabAuth->UnlinkAppleAccount(ReportLink(CredentialType::APPLE, false, done), FailWith(done));
}

void VornAuthModule::LinkSteamAccount(const std::string& steamTicket,
                                      Completion<VornBaseResult> done)
{
    fabAuth->LinkSteamAccount(steamTicket, ReportLink(CredentialType::STEAM, true, done),
                              FailWith(done));
}

void VornAuthModule::UnlinkSteamAccount(Completion<VornBaseResult> done)
{
    fabAuth->UnlinkSteamAccount(ReportLink(CredentialType::STEAM, false, done), FailWith(done));
}

void VornAuthModule::Logout(Completion<BaseAuthResult> done)
{
    fabAuth->Logout();
    LogoutProcces();
    const auto result = Succeeded<BaseAuthResult>();
    Credential::Clear();
    OnLogoutEvent(result);
    done(result);
}

bool VornAuthModule::IsLogiledIn() const
{
    return fabAuth->IsLoggined();
}

base::Callback<const services::SignInReply&, const FunctionPostLoginResult&>
VornAuthModule::CompleteLogin(AnyCredential credential, Completion<VornLoginResult> done)
{
    const auto onLogin = [this, credential, done](const services::SignInReply& login,
                                                  const FunctionPostLoginResult& data) {
        auto result = Succeeded<VornLoginResult>({.IsNew = login.NewlyCreated, .Result = login});
        result.ProfileID = login.Session.PlayerID;
        if (authData->AutoLogin) result.Credential = credential;
        LoginPostProcess(done, std::move(result), data);
    };
    return {this, onLogin};
}

void VornAuthModule::LoginPostProcess(const Completion<VornLoginResult>& done,
                                      VornLoginResult login, const FunctionPostLoginResult& data)
{
    // A module listens for the sign-in from the moment it exists.
    auto& profile = Bound<VornProfileModule>();
    Bound<VornCurrencyModule>();
    auto& items = Bound<VornItemsModule>();
    Bound<VornInventoryModule>();
    auto& titles = Bound<VornTitleDataModule>();

    login.ItemsResult = data.ItemsResult;
    login.ItemsCategoryData = data.CategoriesResult;
    items.ParseMetaData(data.Recipes, data.Upgrades);
    if (authData->PreloadLevelData)
        profile.ParseLevelData(data.PlayerLevelInfo.value_or(LevelInfo{}));
    if (authData->PreloadAccountInfo) profile.ParseAvatarID(data.AvatarID);
    if (authData->PreloadTitleData) titles.ParseData(login.Result.Preloaded.TitleData);
    profile.ParseClanInfo(data.ClanID, data.ClanEntity);
    Get<VornClanModule>().ParseClanInfo(data.ClanID, data.ClanRoleID, data.ClanEntity);
    Get<VornChatModule>().ParseChatData(data.ProfileChatData);
    if (login.Credential) Credential::Save(*login.Credential);

    OnLoginEvent(login);
    done(login);
}

}  // namespace vorn
