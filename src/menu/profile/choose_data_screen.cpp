/*
 * Lets the player settle which of two saves survives a sign-in. `Init` marks the choice as pending
 * and asks the account for its copy; `OnReply` then moves the screen to ready or failed, and
 * failure can be retried. Keeping the device's save uploads it, taking the cloud's replaces the
 * live save and reloads the main scene, and signing out leaves the device's save as it is. Each of
 * these exits clears the pending mark.
 */
#include "base/number_format.h"
#include "core/buttons/brask_button.h"
#include "core/cards/car_info_holder.h"
#include "core/model/repetitive_text.h"
#include "core/model/scene_names.h"
#include "core/player/player_manager.h"
#include "core/player/saved_game.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/view_componenet.h"
#include "engine/scene/scenes.h"
#include "menu/model/save_choice.h"

namespace menu {

using core::Player;

namespace {
constexpr std::string_view kLoadError = "Error when loading data from the server!";
}

/// One of the two saves on offer, with its rank and balances.
class ChooseDataButton : public core::BraskButton {
public:
    /// Null for a save without a profile.
    void SetData(const core::Profile* profile)
    {
        rankImage.SetActive(profile != nullptr);
        // A missing profile shows "-" and zero balances, with the rank picture hidden.
        if (!profile) return ShowFigures("-", 0, 0);
        rankImage.SetSprite(core::RankSprite(profile->rank));
        ShowFigures(core::RepetitiveText::RANK_NAMES.at(profile->rank), profile->coinsAmount,
                    profile->braskCoinsAmount);
    }

    // Both buttons must change together, because the bottom one calls `OnClick` directly and would
    // otherwise still accept a choice.
    void SetChoosable(bool choosable)
    {
        MakeInteractable(choosable);
        bottomButton->MakeInteractable(choosable);
    }

private:
    // Makes the card and the button at its bottom count as the same click.
    void OnBound() override { bottomButton->AddListener({this, &ChooseDataButton::OnClick}); }

    void ShowFigures(std::string_view rank, float coins, float braskCoins)
    {
        rankText.SetText(fmt::format("Rank: {}", rank));
        gearCoinsText.SetText(
            fmt::format("Zeda Rezaz: <color=#FEF2A0>{}</color>", base::FormatGroupedOrZero(coins)));
        speedMoneyText.SetText(fmt::format("Duzir Eridi: <color=#C3FE75>{}</color>",
                                           base::FormatGroupedOrZero(braskCoins)));
    }

    ui::Text rankText;
    ui::Text gearCoinsText;
    ui::Text speedMoneyText;
    ui::Image rankImage;
    engine::Ref<core::BraskButton> bottomButton;

    SCENE_FIELDS(rankText, gearCoinsText, speedMoneyText, rankImage, bottomButton)
};

/// After signing in to an existing account: keep the device's save or the cloud's. Neither can be
/// chosen until the cloud has answered, since an unanswered request looks like an empty copy.
class ChooseDataScreen : public core::ViewComponenet {
public:
    void Init() override
    {
        // Set before anything is requested and cleared by `Close` or `CompleteInitData`.
        SetSaveChoicePending(true);
        localButton->SetData(&Player().GetProfile());
        RequestCloudCopy();
    }

private:
    enum class Stage { Waiting, Failed, Ready };

    void OnEnable() override
    {
        localButton->Listen(this, &ChooseDataScreen::KeepDeviceSave);
        onlineButton->Listen(this, &ChooseDataScreen::CompleteInitData);
        retryButton->Listen(this, &ChooseDataScreen::RequestCloudCopy);
        signOutButton->Listen(this, &ChooseDataScreen::SignOut);
    }

    // The only place that switches stages, so the waiting and failure notices never show together
    // and the saves are choosable in `Ready` alone.
    void Enter(Stage stage)
    {
        waitingObj.SetActive(stage == Stage::Waiting);
        failedObj.SetActive(stage == Stage::Failed);
        localButton->SetChoosable(stage == Stage::Ready);
        onlineButton->SetChoosable(stage == Stage::Ready);
    }

    void RequestCloudCopy()
    {
        // Cuts off an earlier request, whose late reply could otherwise overwrite the result of
        // this one.
        request.DropTies();
        // Clears the figures of an earlier reply; they stay blank unless a readable profile
        // arrives.
        onlineButton->SetData(nullptr);
        Enter(Stage::Waiting);
        Account* account = Account::SignedIn();
        // Without an account there is nobody to ask, so this goes straight to the failed stage,
        // from which a retry is possible.
        if (!account) return OnReply(std::nullopt);
        account->GetAllPlayerData(
            {&request, [this](std::optional<CloudCopy> reply) { OnReply(std::move(reply)); }});
    }

    void OnReply(std::optional<CloudCopy> reply)
    {
        // An empty copy still counts as an answer: the stage becomes `Ready` and the cloud card
        // keeps its "-" and zeros. Only a missing reply is a failure.
        Enter(reply ? Stage::Ready : Stage::Failed);
        if (!reply) return core::ShowToast(kLoadError);
        data = *std::move(reply);
        const auto entry = data.find("Profile");
        if (entry == data.end()) return;
        core::SavedGame cloud;
        // Reads the profile into a temporary save just for the card; the live save is not touched.
        // The button copies the figures into its texts, so the temporary may go afterwards.
        if (cloud.ReadSection(entry->first, entry->second) !=
            core::SavedGame::Reading::Unreadable) {
            onlineButton->SetData(&cloud.profile);
        }
    }

    void KeepDeviceSave()
    {
        // `Close` ends the pending state before the upload starts.
        Close();
        if (Account* account = Account::SignedIn()) {
            account->SaveProfileInfo(MakeCloudCopy(Player().GetSavedGame()));
        }
    }

    void CompleteInitData()
    {
        // The combined save is built apart from the live one. If that fails, the screen stays open
        // with the choice still pending.
        std::optional<core::SavedGame> chosen = WithCloudCopy(Player().GetSavedGame(), data);
        if (!chosen) return core::ShowToast(kLoadError);
        Player().GetSavedGame() = *std::move(chosen);
        // The new save is written and its settings applied before the pending mark goes and the
        // scene reloads, so the main scene starts from the chosen data.
        Player().SaveAll();
        Player().ApplySettings();
        SetSaveChoicePending(false);
        engine::scenes::Load(core::SceneNames::MAIN_SCENE);
    }

    void SignOut()
    {
        if (Account* account = Account::SignedIn()) account->LogOut();
        Close();
    }

    void Close()
    {
        // A reply that arrives after closing must not change the screen or raise a toast.
        request.DropTies();
        SetSaveChoicePending(false);
        Hide();
    }

    engine::Ref<ChooseDataButton> localButton;
    engine::Ref<ChooseDataButton> onlineButton;
    engine::Ref<core::BraskButton> retryButton;
    engine::Ref<core::BraskButton> signOutButton;
    engine::Object waitingObj;
    engine::Object failedObj;
    base::Owner request;  ///< Only the latest request is answered.
    CloudCopy data;

    SCENE_FIELDS(localButton, onlineButton, retryButton, signOutButton, waitingObj, failedObj)
};

REGISTER_COMPONENT(ChooseDataButton);
REGISTER_COMPONENT(ChooseDataScreen);

}  // namespace menu
