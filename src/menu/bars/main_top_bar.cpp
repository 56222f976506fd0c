/*
 * Runs the main top bar: the shortcut panels, the title in the middle and the way back. A shortcut
 * goes through MakeRoomFor, which hides the panel in the way, pushes an entry onto backDatas and
 * sets the new title; the back handler pops that entry and undoes these steps. The figures are
 * read from the player's data by the Update methods, which screens also call after a purchase or
 * repair. Parts that need an equipped car are skipped while none is owned.
 */
#include "menu/bars/main_top_bar.h"

#include "cars/model/checks/check_condition.h"
#include "core/model/cars.h"
#include "core/model/scene_names.h"
#include "core/model/views.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "core/screens/ui_view_helper.h"
#include "engine/scene/scenes.h"
#include "garage/fuel/refill_holder_top_bar.h"
#include "garage/model/views.h"
#include "garage/repair/repair_car_screen.h"
#include "menu/model/views.h"

namespace menu {

REGISTER_COMPONENT(MainTopBar);

using core::Player;
using core::UIViewHelper;
using core::ViewCategoryType;
using core::ViewNameType;
using core::Views;

namespace {

// MakeRoomFor hides whichever of these is open before another takes its place, so a further
// shortcut panel has to be listed here too.
constexpr std::array kShortcutPanels = {garage::views::RefillMain, garage::views::Parking,
                                        garage::views::CarDamage, menu::views::Settings};

/// The conditions at or below which the repair button calls for attention.
constexpr std::pair<cars::CarComponentType, float> kWornOut[] = {
    {cars::CarComponentType::Engine, 50},
    {cars::CarComponentType::Gearbox, 20},
    {cars::CarComponentType::Tires, 20},
};

/// A panel that fades out after a back is closed already: taken for open, it would be recorded as
/// displaced, and the next back would show it again with no entry left to close it.
bool IsPanelOpen(ViewNameType panel)
{
    return Views().HasView(panel) && Views().GetView(panel)->IsOpen();
}

void ShowSubView(std::string_view name, bool show)
{
    UIViewHelper::ShowHideView(ViewCategoryType::TopBarSubViews, name, show);
}

void SetShaking(const ui::Feedback& shake, bool shaking)
{
    shaking ? shake.Play() : shake.Stop();
}

}  // namespace

MainTopBar& MainTopBar::Get()
{
    return *Views().GetView<MainTopBar>(core::views::Top_Bar);
}

void MainTopBar::OnBound()
{
    // These signals run the same handlers as the buttons, so a panel opened from there gets its
    // back entry as well.
    cars::CheckCondition::refillNeeded.Add({this, &MainTopBar::OnRefillButtonClicked});
    cars::CheckCondition::repairNeeded.Add({this, &MainTopBar::OnCarDamageButtonClicked});
}

void MainTopBar::Init()
{
    TopBar::Init();
    CheckLeftTopButtons();
    // Only the first call goes past this line. A later one would replace the title of an open
    // screen with the car.
    if (std::exchange(init, true)) return;
    UpdateTobBar();
    ChangeMiddle("");
}

void MainTopBar::OnEnable()
{
    TopBar::OnEnable();
    refillButton->Listen(this, &MainTopBar::OnRefillButtonClicked);
    parkingLotsButton->Listen(this, &MainTopBar::OnParkingSpotsButtonClicked);
    carDamageButton->Listen(this, &MainTopBar::OnCarDamageButtonClicked);
    settingsButton->Listen(this, &MainTopBar::OnSettingsButtonClicked);
    // A shake does not start while the bar is switched off.
    CheckLeftTopButtons();
}

void MainTopBar::SetData()
{
    Show();
    ShowCorner(false);
}

void MainTopBar::UpdateTobBar()
{
    // Without a car, equippedCar names nothing that the calls below could look up.
    if (Player().GetCars().Count() == 0) return;
    carInfoHolder->SetPlayerData(false);
    refillHolder->SetCarVIN(Player().GetCars().equippedCar);
    UpdateParkingLotsText();
    UpdatePerfectLaunchText();
    UpdateCarDamage(Player().GetCars().equippedCar);
    CheckLeftTopButtons();
}

garage::RefillHolderTopBar& MainTopBar::RefillHolder() const
{
    return *refillHolder;
}

void MainTopBar::UpdatePerfectLaunchText()
{
    perfectLaunchText.SetText(std::to_string(Player().GetProfile().perfectLaunch));
    perfectLauncTextFeel.Play();
}

void MainTopBar::UpdateParkingLotsText()
{
    garageSpotText.SetText(
        fmt::format("{}/{}", Player().GetCars().Count(), Player().GetProfile().garageSpot));
    garageSpotTextFeel.Play();
    CheckGarageShake();
}

void MainTopBar::UpdateCarDamage(const std::string& carVin)
{
    carDamageText.SetText(fmt::format("{} %", Player().GetCars().GetCarTotalDamage(carVin)));
}

void MainTopBar::CheckLeftTopButtons()
{
    const core::Cars& owned = Player().GetCars();
    if (owned.Count() == 0) return;
    CheckGarageShake();
    // One part at its limit is enough: an engine at 50 or a gearbox at 20 starts the shaking,
    // while a gearbox at 21 does not.
    SetShaking(repairCarTweener, std::ranges::any_of(kWornOut, [&](const auto& limit) {
                   return owned.GetCarDamage(limit.first, owned.equippedCar).current <=
                          limit.second;
               }));
}

void MainTopBar::CheckGarageShake()
{
    SetShaking(garageSpotTweener, Player().GetProfile().garageSpot == Player().GetCars().Count());
}

void MainTopBar::ChangeMiddle(std::string_view title)
{
    ChangeMiddle(title.empty() ? SubViews::Middle : SubViews::ScreenTitle, title);
}

void MainTopBar::ChangeMiddle(SubViews subViews, std::string_view middle)
{
    // Stored even when empty, because AdBackButtonFunction saves it in the next entry, and an
    // empty title is what later brings the car back.
    middleTitle = middle;
    if (!middle.empty()) textMiddle.SetText(middle);
    ShowSubView("Middle", subViews == SubViews::Middle);
    ShowSubView("ScreenTitle", subViews == SubViews::ScreenTitle);
}

void MainTopBar::AdBackButtonFunction(base::Callback<> function, ViewNameType screenToShowOnBack)
{
    ShowCorner(true);
    backDatas.push_back({middleTitle, std::move(function), screenToShowOnBack});
}

void MainTopBar::OnBackButtonClickedHandler()
{
    // An open private chat takes the press for itself and leaves the stack as it is.
    if (UIViewHelper::IsViewVisible(ViewCategoryType::Social, "PrivateChat")) {
        return UIViewHelper::ShowHideView(ViewCategoryType::Social, "PrivateChat", false);
    }
    const bool inHub = engine::scenes::CurrentName() == core::SceneNames::MAIN_SCENE;
    // With nothing to close, back leads to the main scene; in the hub it does nothing.
    if (backDatas.empty()) {
        if (!inHub) engine::scenes::Load(core::SceneNames::MAIN_SCENE);
        return;
    }
    // Moved out and popped before the callback runs, so a callback that pushes an entry cannot
    // invalidate this one or have its own popped instead.
    const BackData entry = std::move(backDatas.back());
    backDatas.pop_back();
    entry.backFunction();
    // Follows the callback, so the saved title wins over one that the callback sets.
    ChangeMiddle(entry.middle);
    if (entry.screenToShowOnBack != core::views::None) Views().Show(entry.screenToShowOnBack);
    // Outside the hub the back button stays, because with an empty stack it still leads to the
    // main scene.
    if (inHub) ShowCorner(HasOpenScreens());
}

void MainTopBar::DisableEnableBackButtonForWheelSpin(bool enable)
{
    // The shortcuts too: a panel opened now could not be closed until the wheel has stopped.
    EnableShortcuts(enable);
    DisableEnableBackButton(enable);
}

void MainTopBar::EnableShortcuts(bool enable)
{
    for (const auto& button : {refillButton, carDamageButton, parkingLotsButton, settingsButton}) {
        button->MakeInteractable(enable);
    }
}

void MainTopBar::ChangeTopLeftButtons(bool showBackButton, base::Callback<> onBack)
{
    onBackButtonClicked = std::move(onBack);
    ShowCorner(showBackButton);
}

void MainTopBar::CheckLeftButtonsForExtraScreen()
{
    // Looks at the callback kept by ChangeTopLeftButtons, not at the stack of open screens.
    if (!HaveBackAction()) ShowCorner(false);
}

void MainTopBar::ShowCorner(bool backButtonShown)
{
    ShowSubView("Top_Bar_Back", backButtonShown);
    ShowSubView("Top_Bar_Logo", !backButtonShown);
}

// A displaced panel keeps its own entry. If Refill is pressed while Parking is open, Parking is
// hidden and an entry with the title "Parking" and that panel goes on top. The first back closes
// Refill and shows Parking with its title again; the second closes Parking through the entry
// below.
bool MainTopBar::MakeRoomFor(ViewNameType panel, std::string_view title)
{
    // Pressing the button of an open panel would otherwise push a second entry for it.
    if (!Player().GetProfile().tutorialComplete || IsPanelOpen(panel)) return false;
    ViewNameType currentScreen = core::views::None;
    for (const ViewNameType other : kShortcutPanels) {
        if (!IsPanelOpen(other)) continue;
        Views().Hide(other);
        currentScreen = other;
    }
    // The lambda copies `panel` because it runs after this call has returned. The push comes
    // before ChangeMiddle, so the entry saves the old title and not the new one.
    AdBackButtonFunction([panel] { Views().Hide(panel); }, currentScreen);
    ChangeMiddle(title);
    return true;
}

void MainTopBar::OnRefillButtonClicked()
{
    if (MakeRoomFor(garage::views::RefillMain, "Refill")) Views().Show(garage::views::RefillMain);
}

void MainTopBar::OnSettingsButtonClicked()
{
    if (MakeRoomFor(menu::views::Settings, "Settings")) Views().Show(menu::views::Settings);
}

void MainTopBar::OnParkingSpotsButtonClicked()
{
    if (MakeRoomFor(garage::views::Parking, "Parking")) Views().Show(garage::views::Parking);
}

void MainTopBar::OnCarDamageButtonClicked()
{
    // SetData fills the rows and shows the screen itself, so no separate Show follows. The VIN
    // comes from the refill holder, which UpdateTobBar sets to the equipped car.
    if (!MakeRoomFor(garage::views::CarDamage, "Damage")) return;
    Views()
        .GetView<garage::RepairCarScreen>(garage::views::CarDamage)
        ->SetData(refillHolder->CarVIN());
}

}  // namespace menu
