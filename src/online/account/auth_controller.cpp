/*
 * Ties the platform's sign-in, the backend account and the device's save together. A press on the
 * sign-in button goes to the game services, whose player ID is passed on to the backend, and the
 * reply settles whether the save goes up or the player is asked to choose. While that question is
 * pending, Save sends nothing. Sign-ins also arrive through a login event, which compares the
 * account with the one remembered for this device. The module pointers are set in OnStart, so
 * IsLogin, on which the uploads depend, is false until then.
 */
#include "online/account/auth_controller.h"

#include "base/log.h"
#include "core/player/player_manager.h"
#include "core/player/saved_game.h"
#include "core/popups/in_game_notification.h"
#include "core/popups/loading_interface.h"
#include "core/screens/ui_manager.h"
#include "core/screens/ui_view_helper.h"
#include "engine/storage/storage.h"
#include "menu/hub/main_manager.h"
#include "menu/model/save_choice.h"
#include "menu/model/views.h"
#include "online/model/cloud_schedule.h"
#include "online/model/views.h"
#include "race/model/race_progress.h"
#include "services/backend/backend_access.h"
#include "services/backend/backend_client.h"
#include "vorn/core/config/settings.h"
#include "vorn/core/storage/credential.h"
#include "vorn/core/storage/device_proof.h"
#include "vorn/modules/auth/auth_module.h"
#include "vorn/modules/leaderboard/leaderboard_module.h"
#include "vorn/modules/profile/profile_module.h"

namespace online {

REGISTER_COMPONENT(AuthController);

using core::Player;
using vorn::VornModule;

namespace {

constexpr char kProfileKey[] = "Profile";
/// The sections of the cloud copy, in the order in which they are sent.
const std::vector<std::string> kKeys = {kProfileKey, "RaceSeries",  "Ladder", "SpecialEvents",
                                        "Career",    "DailyBattle", "Jobs",   "Cars"};
constexpr std::array kWinStatistics = {"WinM", "WinW", "WinD"};

/// The preference that names the account to which this device's save is signed in.
constexpr std::string_view kSaveAccountKey = "SaveAccount";
constexpr std::string_view kLoginFailed = "Failed login!";
// Keeps the connecting panel from merely flashing up when the reply is quick.
constexpr float kShortestWaitSeconds = 1.5f;
constexpr int kRacesBetweenRefreshes = 25;

/// Outside the hub the question waits for the next entry.
void OfferSaveChoice()
{
    // The flag is set first, so the question is kept even when there is no hub to ask it now.
    menu::SetSaveChoicePending(true);
    if (menu::MainManager* hub = menu::MainManager::Instance()) hub->OfferSaveChoice();
}

std::string ProfileJson()
{
    return Player().GetSavedGame().SectionJson(kProfileKey).value();
}

}  // namespace

void AuthController::OnRegistered()
{
    // Not bound to WhileEnabled, unlike the listeners in OnEnable.
    race::raceWon.Add({this, &AuthController::UpdateLedaerboardData});
}

void AuthController::OnEnable()
{
    gameServices.OnAuthStatusChange.Add(
        {WhileEnabled(), [this](const auto& playerID) { OnAuthStatusChange(playerID); }});
    core::Profile::rankGained.Add(
        {WhileEnabled(), [this](int shownRank) { UpdateAvatarID(std::to_string(shownRank)); }});
}

void AuthController::OnStart()
{
    Auth = &VornModule::Get<vorn::VornAuthModule>();
    ProfileModule = &VornModule::Get<vorn::VornProfileModule>();
    LeaderboardModule = &VornModule::Get<vorn::VornLeaderboardModule>();
    // The listeners are in place before the automatic sign-in starts, so that its login event
    // finds them.
    Auth->OnLoginEvent.Add({this, [this](const auto&) { OnAnySignIn(); }});
    Auth->OnLogoutEvent.Add({this, [this](const auto&) { OnAnySignOut(); }});

    // A save that was lost and has begun anew is not the one that the cloud copy came from.
    if (!Player().GetProfile().tutorialComplete) engine::Prefs().DeleteKey(kSaveAccountKey);

    if (vorn::VornScriptable::Get<vorn::AuthData>().AutoLogin) {
        autoLogin = StartRoutine(AutoLogin());
    }
}

/// The game goes on while the secret store is being unlocked.
engine::Routine AuthController::AutoLogin()
{
    co_await engine::Until(
        [] { return vorn::Credential::IsAtHand() && vorn::DeviceProof::IsAtHand(); });
    Auth->AutoLogin([](const vorn::VornLoginResult& result) {
        // Asks again a question that an earlier run or sign-in left unanswered; a failed automatic
        // sign-in stays silent.
        if (result.IsSuccess && menu::IsSaveChoicePending()) OfferSaveChoice();
    });
}

bool AuthController::IsLogin() const
{
    // The order matters: Auth is null before OnStart, and the later checks use modules that are
    // set along with it. The loaded profile must belong to the session's player, which fails while
    // one account replaces another.
    return Auth && Auth->IsLogiledIn() &&
           ProfileModule->IsOwn(services::Backend().CurrentSession()->PlayerID) &&
           !GetProfileID().empty();
}

std::string AuthController::GetProfileID() const
{
    return ProfileModule->ProfileID();
}

void AuthController::OnLoginButtonPress()
{
    // A second press during a sign-in is ignored. The flag is already true when WaitForLogin
    // starts, and falls only when the sign-in has failed or been answered.
    if (std::exchange(waitForLogin, true)) return;
    autoLogin.Stop();
    menu::Hub().StartRoutine(WaitForLogin());
    gameServices.Authenticate();
}

engine::Routine AuthController::WaitForLogin()
{
    const auto panel = menu::Hub().loadingInterface;
    panel->Show(core::LoadingInterface::Type::Connect);
    co_await engine::Seconds(kShortestWaitSeconds);
    // Both waits must pass: a reply after 0.4 s closes the panel at 1.5 s, one after 4 s closes it
    // then.
    co_await engine::Until([this] { return !waitForLogin; });
    panel->Self().SetActive(false);
    if (core::UIViewHelper::IsViewVisible(core::ViewCategoryType::Popup,
                                          online::views::ConnectPopup)) {
        core::Views().Hide(online::views::ConnectPopup);
    }
}

void AuthController::OnAuthStatusChange(const std::optional<std::string>& playerID)
{
    // With an ID the sign-in is only half done, so waitForLogin stays true until OnUserLogined has
    // the backend's answer.
    if (playerID) return Auth->LoginWithCustomID(*playerID, {this, &AuthController::OnUserLogined});
    waitForLogin = false;
    core::ShowToast(kLoginFailed);
}

void AuthController::OnUserLogined(const vorn::VornLoginResult& result)
{
    waitForLogin = false;
    if (!result.IsSuccess) return core::ShowToast(kLoginFailed);
    // A new account has no copy to overwrite, so the device's profile goes up without asking. For
    // a known one the player has to choose.
    if (result.IsNew) {
        AdoptDeviceSave();
        UpdatePlayerName(Player().GetProfile().playerName);
        SaveProfileInfo({{kProfileKey, ProfileJson()}});
    } else {
        OfferSaveChoice();
    }
    core::ShowToast("Login successfully!");
}

/// The credential can outlive the data folder, and a sign-in can come from elsewhere in the game:
/// a save that is new to the account must not go up unasked.
void AuthController::OnAnySignIn()
{
    autoLogin.Stop();
    // Signing in to the remembered account leaves the pending flag as it was, so an unanswered
    // question stays open. Another account, or none remembered, raises it.
    if (engine::Prefs().GetString(kSaveAccountKey) != GetProfileID()) {
        menu::SetSaveChoicePending(true);
        engine::Prefs().SetString(kSaveAccountKey, GetProfileID());
    }
    signInChanged();
}

void AuthController::OnAnySignOut()
{
    // With the account forgotten, the next sign-in raises the question even if it is to the same
    // account.
    engine::Prefs().DeleteKey(kSaveAccountKey);
    signInChanged();
}

/// For an account that has no cloud copy to lose.
void AuthController::AdoptDeviceSave()
{
    menu::SetSaveChoicePending(false);
    // The avatar ID is the stored rank plus one: rank 4 sends "5".
    UpdateAvatarID(std::to_string(Player().GetProfile().rank + 1));
}

bool AuthController::LogOut()
{
    bool succeeded = false;
    Auth->Logout([&succeeded](const vorn::BaseAuthResult& result) {
        succeeded = result.IsSuccess;
        core::ShowToast(succeeded ? "Successful logout!" : result.Error->Message);
    });
    return succeeded;
}

void AuthController::LogOutAfterDeleteAccount()
{
    // No reply is asked for, as the popup that deletes the account shows its own message.
    Auth->Logout(nullptr);
}

void AuthController::UpdateAvatarID(const std::string& newAvatarID)
{
    if (IsLogin()) ProfileModule->UpdateAvatarID(newAvatarID, nullptr);
}

void AuthController::UpdatePlayerName(const std::string& newPlayerName)
{
    // Others would go on seeing the old name: a name that the server turns down is told.
    if (!IsLogin()) return;
    ProfileModule->UpdateDisplayName(newPlayerName,
                                     [](const vorn::VornUpdateDisplayNameResult& result) {
                                         if (!result.IsSuccess && result.Error)
                                             core::ShowToast(result.Error->Message);
                                     });
}

void AuthController::UpdateProfile()
{
    // Races finished while signed out are not counted. The counter is raised before the
    // comparison, so 25 races pass and the 26th refreshes and starts again from 0.
    if (!IsLogin() || ++countUpdateProfile <= kRacesBetweenRefreshes) return;
    countUpdateProfile = 0;
    ProfileModule->UpdateOnlineState(nullptr);
}

void AuthController::UpdateLedaerboardData()
{
    // The sign-in is checked first, so a win while signed out never reaches CountWin.
    if (!IsLogin() || !CountWin()) return;
    for (const char* statistic : kWinStatistics) {
        // One update stands for kWinsPerUpdate wins, and each statistic gets the same number.
        LeaderboardModule->UpdateStatisticPoint(statistic, kWinsPerUpdate, nullptr);
    }
}

void AuthController::Save()
{
    // The turn is asked for last, so a save that could not go up anyway does not use it. While the
    // choice is pending, an upload could replace the very copy that the player may want to keep.
    if (!IsLogin() || menu::IsSaveChoicePending() || !TakeCloudSaveTurn()) return;
    SaveProfileInfo(menu::MakeCloudCopy(Player().GetSavedGame()));
}

void AuthController::SaveProfileInfo(menu::CloudCopy infos)
{
    if (!IsLogin()) return;
    base::OrderedMap<std::string, std::string> sections;
    // Walking kKeys rather than the copy fixes the order and drops unknown sections. A section
    // that the copy lacks is left out, not sent empty.
    for (const std::string& key : kKeys) {
        if (infos.contains(key)) sections.emplace(key, std::move(infos[key]));
    }
    ProfileModule->SaveProfileData(sections, nullptr);
}

void AuthController::GetAllPlayerData(base::Callback<std::optional<menu::CloudCopy>> reply)
{
    const auto onRead = [this, reply,
                         asker = GetProfileID()](const vorn::VornGetProfileDataResult& result) {
        // The asker was noted when the request went out, so data of an earlier account is never
        // handed over as the present one's. The caller gets nullopt, just as for a failed read.
        if (!result.IsSuccess || !ProfileModule->IsOwn(asker)) return reply(std::nullopt);
        menu::CloudCopy copy;
        for (const auto& [key, record] : result.Data) {
            copy.emplace(key, record.Value);
        }
        reply(std::move(copy));
    };
    ProfileModule->GetProfileData(kKeys, {this, onRead});
}

void AuthController::CheckCloudProfile()
{
    // Raised before the request, so that Save cannot overwrite the cloud copy while its existence
    // is still unknown.
    menu::SetSaveChoicePending(true);
    const auto onRead = [this,
                         asker = GetProfileID()](const vorn::VornGetProfileDataResult& result) {
        // The player may have signed out or made the choice meanwhile.
        if (!IsLogin() || !ProfileModule->IsOwn(asker) || !menu::IsSaveChoicePending()) return;
        if (!result.IsSuccess) base::log::Info("{}", result.Error->Message);
        // A failed read does not prove that the account is empty, so it leads to the question as
        // well. Only a successful reply without the profile section lets the device's save go up.
        if (!result.IsSuccess || result.Data.contains(kProfileKey)) return OfferSaveChoice();

        AdoptDeviceSave();
        ProfileModule->SaveProfileData(
            kProfileKey, ProfileJson(), [](const vorn::VornBaseResult& saved) {
                base::log::Info("{}", saved.IsSuccess ? "Save Profile" : saved.Error->Message);
            });
    };
    ProfileModule->GetProfileData(kProfileKey, {this, onRead});
}

}  // namespace online
