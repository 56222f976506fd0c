#pragma once

#include "core/abstract_singleton.h"
#include "menu/model/account.h"
#include "services/secrets/game_services.h"

namespace vorn {
class IAuth;
class ILeaderboard;
class IProfile;
struct VornLoginResult;
}  // namespace vorn

namespace online {

/// The player's account, for the whole run of the game: signing in and out, the cloud copy of the
/// save and the win statistics. While nobody is signed in it sends nothing.
class AuthController : public core::AbstractSingleton<AuthController>, public menu::Account {
public:
    /// True once a sign-in is complete, and not while another one is taking its place.
    bool IsLogin() const override;
    std::string GetProfileID() const override;

    /// Signs in through the platform's game services. For the hub only.
    void OnLoginButtonPress() override;
    bool LogOut() override;
    void LogOutAfterDeleteAccount();
    /// Blocks the screen while a form waits for its reply.
    void ShowHideLoagindAnim(bool show) const { loadingAnim.SetActive(show); }
    bool IsWaitShown() const { return loadingAnim.ActiveSelf(); }

    void UpdateAvatarID(const std::string& newAvatarID);
    void UpdatePlayerName(const std::string& newPlayerName) override;
    /// For every finished race; now and then it refreshes the player's online state.
    void UpdateProfile();
    /// For every won race, which the race's rules announce.
    void UpdateLedaerboardData();

    void Save() override;
    void SaveProfileInfo(menu::CloudCopy infos) override;
    /// A reply that comes after the account has changed counts as failed.
    void GetAllPlayerData(base::Callback<std::optional<menu::CloudCopy>> reply) override;
    /// For a sign-in that does not say whether the account is new: starts its cloud copy, or lets
    /// the player choose if it has one.
    void CheckCloudProfile();

private:
    void OnRegistered() override;
    void OnEnable() override;
    void OnStart() override;

    engine::Routine AutoLogin();
    engine::Routine WaitForLogin();
    void OnAuthStatusChange(const std::optional<std::string>& playerID);
    void OnUserLogined(const vorn::VornLoginResult& result);
    void OnAnySignIn();
    void OnAnySignOut();
    void AdoptDeviceSave();

    engine::Object loadingAnim;
    vorn::IAuth* Auth = nullptr;
    vorn::IProfile* ProfileModule = nullptr;
    vorn::ILeaderboard* LeaderboardModule = nullptr;
    services::GameServices gameServices;
    engine::RoutineHandle autoLogin;  ///< Gives way to a sign-in that the player asks for.
    int countUpdateProfile = 0;       ///< Finished races since the last refresh.
    bool waitForLogin = false;

    SCENE_FIELDS(loadingAnim)
};

}  // namespace online
