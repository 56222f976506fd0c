/*
 * Shows the player's profile and handles renaming and the account buttons. `Init` fills the screen
 * from the profile, and typing only collects a candidate in `newPlayerName`, which `Hide` then
 * stores and passes on to the account. `AsignProfileID` makes the account controls match the
 * sign-in state and runs again whenever that state changes.
 */
#include "base/unicode.h"
#include "core/buttons/brask_button.h"
#include "core/model/team_names.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/value_controls.h"
#include "menu/model/account.h"
#include "menu/model/choose_team_data.h"
#include "menu/model/views.h"
#include "online/model/views.h"
#include "services/platform.h"

namespace menu {

using core::Player;
using core::Views;

/// The player's team, name, rank and account. A new name counts once the screen closes.
class ProfileScreen : public core::ViewComponenet {
public:
    using ViewComponenet::Hide;

    void Init() override
    {
        core::Profile& profile = Player().GetProfile();
        // A player without a team gets a default one, stored at once, so that the lookup below
        // always has a real team to find.
        if (profile.team == core::PlayerTeamNames::None) {
            profile.team = core::PlayerTeamNames::BlackoutRacers;
            Player().Save({"Profile"});
        }
        ShowTeam(ChooseTeamData::Get().GetTeam(profile.team));
        // Filling the field silently keeps `EditPlayerName` from taking the old name for a typed
        // one.
        nameInputField.SetTextWithoutNotify(profile.playerName);
        // Drops what was typed during an earlier visit; empty means that nothing was edited.
        newPlayerName.clear();
        AsignProfileID();
    }

    // Every way of closing passes through here, including the change to the team screen, so a
    // typed name is not lost on that path.
    void Hide() override
    {
        ViewComponenet::Hide();
        std::string& playerName = Player().GetProfile().playerName;
        // An emptied field keeps the old name, and an unchanged name causes neither a save nor a
        // call to the account.
        if (newPlayerName.empty() || newPlayerName == playerName) return;
        playerName = newPlayerName;
        Player().Save({"Profile"});
        // The name is already saved on the device by now; without an account it stays there.
        if (Account* account = Account::SignedIn()) account->UpdatePlayerName(playerName);
    }

private:
    void OnEnable() override
    {
        nameInputField.OnValueChanged().Add(
            {WhileEnabled(), [this](const std::string& name) { EditPlayerName(name); }});
        // Signing in or out can finish while the screen is open. The tie to `WhileEnabled` ends
        // the subscription with the screen, which matters because the event is static and outlives
        // it.
        Account::signInChanged.Add({WhileEnabled(), [this] { AsignProfileID(); }});
        changeTeamButton->Listen(this, &ProfileScreen::OnChangeTeamButtonClicked);
        loginButton->Listen(this, &ProfileScreen::OnLoginButtonClicked);
        logOutButton->Listen(this, &ProfileScreen::OnLogOutButtonClicked);
        deleteAccountButton->Listen(this, &ProfileScreen::OnDeleteAccountButtonClicked);
        copyToClipboardButton->Listen(this, &ProfileScreen::OnCopyButtonClicked);
    }

    void ShowTeam(const ChooseTeamData::Team& team)
    {
        std::string twoLines = team.teamName;
        // Breaks at the first space only: "Red Night Owls" becomes "Red" above "Night Owls", and a
        // single word stays on one line. The smaller text keeps the name unbroken.
        if (const auto space = twoLines.find(' '); space != std::string::npos) {
            twoLines[space] = '\n';
        }
        teamNameBigText.SetText(twoLines);
        teamNameText.SetText(team.teamName);
        teamPerkText.SetText(team.perk);
        characterImage.SetSprite(team.CharacterSprite());
        Self().Set("teamColor", team.color);
    }

    void AsignProfileID()
    {
        const Account* account = Account::SignedIn();
        profileIDText.SetLiteral(account ? account->GetProfileID() : "-");
        // Copying, logging out and deleting need an account, so they are hidden without one and
        // the "-" placeholder cannot be copied. The login button shows in exactly the opposite
        // case.
        for (const auto& button : {copyToClipboardButton, logOutButton, deleteAccountButton}) {
            button->Self().SetActive(account != nullptr);
        }
        loginButton->Self().SetActive(account == nullptr);
    }

    // Runs on each change of the field and leaves the profile alone, so half-typed names are never
    // saved while the screen is open.
    void EditPlayerName(std::string_view newName) { newPlayerName = base::SingleSpaced(newName); }

    void OnChangeTeamButtonClicked()
    {
        Views().Show(menu::views::ChooseTeamScreen);
        Hide();
    }

    void OnLoginButtonClicked() { Account::Current().OnLoginButtonPress(); }

    void OnLogOutButtonClicked()
    {
        if (Account* account = Account::SignedIn()) account->LogOut();
        // Updates the ID and buttons right after logging out.
        AsignProfileID();
    }

    // Only opens the confirmation popup; nothing is deleted here.
    void OnDeleteAccountButtonClicked() { Views().Show(online::views::DeleteAccountPopup); }

    void OnCopyButtonClicked()
    {
        // Copies the text on display, which `AsignProfileID` has set to the account's ID.
        services::CopyToClipboard(profileIDText.GetText());
        core::ShowToast("Text has been copied!");
    }

    ui::Text teamNameText;
    ui::Text teamNameBigText;
    ui::Text teamPerkText;
    ui::Text profileIDText;
    ui::Input nameInputField;
    ui::Image characterImage;
    engine::Ref<core::BraskButton> logOutButton;
    engine::Ref<core::BraskButton> deleteAccountButton;
    engine::Ref<core::BraskButton> loginButton;
    engine::Ref<core::BraskButton> copyToClipboardButton;
    engine::Ref<core::BraskButton> changeTeamButton;
    std::string newPlayerName;  ///< Typed since the screen opened.

    SCENE_FIELDS(teamNameText, teamNameBigText, teamPerkText, profileIDText, nameInputField,
                 characterImage, logOutButton, deleteAccountButton, loginButton,
                 copyToClipboardButton, changeTeamButton)
};

REGISTER_COMPONENT(ProfileScreen);

}  // namespace menu
