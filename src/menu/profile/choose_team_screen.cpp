/*
 * Lets the player page through the teams and join one. `selection` is the index of the team on
 * view: the arrows change it through `Turn`, and `AsignTeam` redraws everything from it. `Init`
 * decides by the tutorial which of the two join buttons is visible. The free one goes on to the
 * career, while the other charges for a real change and returns to the profile.
 */
#include "base/number_format.h"
#include "cars/model/checks/check.h"
#include "cars/model/checks/general.h"
#include "core/audio/audio_manager.h"
#include "core/model/currency.h"
#include "core/model/views.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "core/widgets/text_writer_custom.h"
#include "menu/bars/main_top_bar.h"
#include "menu/model/choose_team_data.h"
#include "menu/model/views.h"
#include "menu/tabs/main_home_screen.h"

namespace menu {

using core::Player;
using core::SFXType;
using core::Views;

namespace {

constexpr float kTeamChangePrice = 20;  ///< Duzir Eridi.
constexpr float kSecondsPerCharacter = 0.005f;
constexpr float kCoolDownSeconds = 0.5f;

}  // namespace

/// Pages through the teams. The first choice is free; a later change costs Duzir Eridi.
class ChooseTeamScreen : public core::ViewComponenet {
public:
    void Init() override
    {
        // `OnJoinButtonClicked` brings the bar back.
        Views().Hide(core::views::Top_Bar);
        const core::Profile& profile = Player().GetProfile();
        // Uses the team's enum value as an index, so the list in `ChooseTeamData` has to follow
        // the order of the enum. During the tutorial paging starts at the first team.
        selection = profile.tutorialComplete ? static_cast<int>(profile.team) : 0;
        joinButton->Self().SetActive(profile.tutorialComplete);
        freeJoinButton->Self().SetActive(!profile.tutorialComplete);
        priceText.SetText(base::FormatGrouped(kTeamChangePrice));
        balanceText.SetText(base::FormatGroupedOrZero(profile.braskCoinsAmount));
        EnableArrows(true);
        AsignTeam();
    }

private:
    void OnEnable() override
    {
        leftArrowButton->AddListener({WhileEnabled(), [this] { Turn(-1); }});
        rightArrowButton->AddListener({WhileEnabled(), [this] { Turn(1); }});
        freeJoinButton->Listen(this, &ChooseTeamScreen::OnFreeJoinButtonClicked);
        joinButton->Listen(this, &ChooseTeamScreen::OnJoinButtonClicked);
    }

    const ChooseTeamData::Team& Selected() const
    {
        // `at` throws if `selection` ever leaves the list; `Turn` keeps it inside.
        return ChooseTeamData::Get().teams.at(selection);
    }

    void AsignTeam()
    {
        const ChooseTeamData::Team& team = Selected();
        teamNameText.SetText(team.teamName);
        perkText.SetText(team.perk);
        teamDescriptionText.SetText("");
        // The text was emptied first and is now typed out at 0.005 seconds a character, so 200
        // characters take one second.
        writer->AddWriter(teamDescriptionText, team.description, kSecondsPerCharacter);
        Self().Set("teamColor", team.color);
        Self().Set("selection", selection);
        logoImage.SetSprite(team.LogoSprite());

        // The two pictures take turns, so that one character fades into the next.
        characterImages[shownImage].Parent().As<ui::View>().Hide();
        // Flips between 0 and 1. The new picture is set on the hidden image, so the one fading out
        // keeps its old character.
        shownImage = 1 - shownImage;
        characterImages[shownImage].SetSprite(team.CharacterSprite());
        characterImages[shownImage].Parent().As<ui::View>().Show();

        // The team the player already has shows a notice in place of the offer to join.
        const bool isOwn = team.team == Player().GetProfile().team;
        joinOfferObj.SetActive(!isOwn);
        currentTeamObj.SetActive(isOwn);
    }

    void Turn(int step)
    {
        const int count = static_cast<int>(ChooseTeamData::Get().teams.size());
        // Wraps at both ends. Adding `count` keeps the sum from going negative: with four teams,
        // left from 0 gives (0 - 1 + 4) % 4 = 3, and right from 3 gives (3 + 1 + 4) % 4 = 0.
        selection = (selection + step + count) % count;
        AsignTeam();
        // Both arrows rest for half a second, so quick clicks cannot start a new change on top of
        // the last one.
        EnableArrows(false);
        StartRoutine(engine::CallAfter(kCoolDownSeconds, {this, [this] { EnableArrows(true); }}));
    }

    void EnableArrows(bool enable)
    {
        leftArrowButton->MakeInteractable(enable);
        rightArrowButton->MakeInteractable(enable);
    }

    // Neither checks nor takes any currency, unlike `OnJoinButtonClicked`.
    void OnFreeJoinButtonClicked()
    {
        Hide();
        Views().GetView<MainHomeScreen>(menu::views::Main_Home)->OnCareerButtonClicked();
        Player().GetProfile().team = Selected().team;
    }

    void OnJoinButtonClicked()
    {
        // Has to be worked out before the purchase, which makes the two teams equal; the sound at
        // the end would otherwise always be the normal click.
        const bool changes = Selected().team != Player().GetProfile().team;
        // Staying with the current team costs nothing. A refused purchase leaves the screen open
        // for another try.
        if (changes && !BuyTeamChange()) return;
        Views().Show(menu::views::Profile);
        Views().Show(core::views::Top_Bar);
        Hide();
        core::Audio().PlaySFX(changes ? SFXType::ClickBuy : SFXType::ClickNormal);
    }

    // Gives false, with nothing paid or changed, when the currency check fails.
    bool BuyTeamChange()
    {
        if (!core::Allowed(
                cars::Check::RequireCurrency(core::BuyType::Brask_Coins, kTeamChangePrice)))
            return false;
        MainTopBar::Get().Pay(false, kTeamChangePrice);
        Player().GetProfile().team = Selected().team;
        // Saved after the team is set, so that the stored profile holds the new one.
        Player().Save({"Profile"});
        return true;
    }

    ui::Text teamNameText;
    ui::Text teamDescriptionText;
    ui::Text perkText;
    ui::Text priceText;
    ui::Text balanceText;
    ui::Image logoImage;
    std::array<ui::Image, 2> characterImages;  ///< Each inside a view of its own.
    engine::Object joinOfferObj;
    engine::Object currentTeamObj;
    engine::Ref<core::TextWriterCustom> writer;
    engine::Ref<core::BraskButton> leftArrowButton;
    engine::Ref<core::BraskButton> rightArrowButton;
    engine::Ref<core::BraskButton> freeJoinButton;
    engine::Ref<core::BraskButton> joinButton;
    int selection = 0;
    // Starts at 1 so that the first `AsignTeam` flips to image 0.
    int shownImage = 1;

    SCENE_FIELDS(teamNameText, teamDescriptionText, perkText, priceText, balanceText, logoImage,
                 characterImages, joinOfferObj, currentTeamObj, writer, leftArrowButton,
                 rightArrowButton, freeJoinButton, joinButton)
};

REGISTER_COMPONENT(ChooseTeamScreen);

}  // namespace menu
