/*
 * Leads from the race tab to the single-player modes, by a view in the hub or by loading the
 * showroom. ChangeScreen remembers the opened view for the back button, and ChangeScreenBackHelper
 * hides it again. Two modes can put a rules popup in between, with the actual start passed along
 * as the callback for acceptance. The daily battle sets the shared game type before it changes
 * scene.
 */
#include "menu/tabs/main_race_screen.h"

#include "cars/model/checks/check_condition.h"
#include "core/model/go_back_to_shoroom.h"
#include "core/model/race_options.h"
#include "core/model/repetitive_text.h"
#include "core/model/scene_names.h"
#include "core/model/views.h"
#include "core/player/player_manager.h"
#include "core/popups/brask_popup.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "menu/bars/main_top_bar.h"
#include "menu/hub/main_manager.h"
#include "menu/model/views.h"
#include "menu/tabs/career_entry.h"
#include "modes/model/views.h"
#include "race/model/race_builder.h"

namespace menu {

REGISTER_COMPONENT(MainRaceScreen);

using core::ViewNameType;
using core::Views;

namespace {

void ShowRules(std::string_view title, std::string_view rules, base::Callback<> onAccepted)
{
    // The popup is filled by two overloads of SetData: the first takes the heading and the
    // character, the second the rules and what to run on acceptance.
    const auto popup = Views().GetView<core::SamplePopup>(core::views::SamplePopup);
    popup->SetData(title, "", core::CharacterNames::Vez);
    popup->SetData(std::move(onAccepted), rules);
}

}  // namespace

void MainRaceScreen::Init()
{
    ShowCareerProgress(careerPercentageText, careerBar);
}

void MainRaceScreen::OnEnable()
{
    const auto opens = [this](core::BraskButton& button, ViewNameType mode, const char* title) {
        // The listener outlives this call, so it copies the mode and the title pointer; the titles
        // passed below are string literals, which last for the whole run. WhileEnabled ties the
        // listener to the enabled state.
        button.AddListener({WhileEnabled(), [=, this] { ChangeScreen(mode, title); }});
    };
    opens(*quickRaceButton, modes::views::QuickRaceSinglePlayerMain, "Quick Race");
    opens(*ladderRaceButton, modes::views::LadderSinglePlayerMain, "Ladder");
    opens(*raceSeriesButton, modes::views::RaceSeriesMain, "Race Series");
    careerButton->AddListener({WhileEnabled(), [this] { OpenCareerFrom(viewName); }});
    championsButton->Listen(this, &MainRaceScreen::OnChampionsButtonClicked);
    dailyBattleButton->Listen(this, &MainRaceScreen::OnDailyBattleButtonClicked);
    specialEventsButton->Listen(this, &MainRaceScreen::OnSpecialEventsButtonClicked);
}

void MainRaceScreen::ChangeScreen(ViewNameType viewToShow, std::string_view title)
{
    // Kept for ChangeScreenBackHelper, which gets no argument to tell it what to hide.
    viewToHide = viewToShow;
    Views().Show(viewToShow);
    MainManager::HideTab(viewName);
    MainTopBar::Get().AdBackButtonFunction({this, &MainRaceScreen::ChangeScreenBackHelper});
    if (!title.empty()) MainTopBar::Get().ChangeMiddle(title);
}

void MainRaceScreen::ChangeScreenBackHelper()
{
    // The tab's return is requested before the mode's view is hidden.
    Hub().HideRaceScreenWithDealy(viewName);
    Views().Hide(viewToHide);
}

void MainRaceScreen::OnChampionsButtonClicked()
{
    // Fuel is checked before damage, and a refusal for fuel skips the second check, so one press
    // gives at most one of the two refusals.
    if (core::Allowed(cars::CheckCondition::CheckFuellChampions()) &&
        core::Allowed(cars::CheckCondition::CheckCarDamage())) {
        Views().Show(menu::views::EnterChampionsPopup);
    }
}

void MainRaceScreen::OnDailyBattleButtonClicked()
{
    // A false result starts the battle at once; a true one shows the rules first and leaves the
    // start to their callback.
    if (!core::Player().GetProfile().firstTime.MarkShown(modes::views::DailyBattle)) {
        return OnDailyBattleClickedHelper();
    }
    ShowRules("Daily Battle", core::RepetitiveText::DAILY_BATTLE_INFO,
              {this, &MainRaceScreen::OnDailyBattleClickedHelper});
}

void MainRaceScreen::OnDailyBattleClickedHelper()
{
    engine::Prefs().DeleteKey(core::GoBackToShoroom::kPreferenceKey);
    // Static state that carries over to the next scene, so it is set before the showroom loads.
    race::RaceBuilder::gameType = core::GameType::DailyBattle;
    engine::scenes::Load(core::SceneNames::SHOWROOM);
}

void MainRaceScreen::OnSpecialEventsButtonClicked()
{
    // Unlike the daily battle, this shows the rules on every press.
    ShowRules("Special Events", core::RepetitiveText::SPECIAL_EVENTS_INFO,
              {this, &MainRaceScreen::OnSpecialEventClickHelper});
}

void MainRaceScreen::OnSpecialEventClickHelper()
{
    // The popup is put away first, so that it does not stay over the events view.
    Views().Hide(core::views::SamplePopup);
    ChangeScreen(modes::views::SpecialEventsMain, "");
}

}  // namespace menu
