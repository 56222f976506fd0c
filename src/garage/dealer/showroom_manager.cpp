/*
 * Drives the dealer's scene around one pointer, currentCar, which the stage, the top bar's card,
 * the sale and the test-drive build all read. On start HandlerEnter picks the first screen, and a
 * return from a test drive puts the driven model back on show. The InstantiateCar methods set the
 * pointer and then hand the model to the stage; whatever goes through CurrentCar() throws until
 * that has happened. Cinematic(true) sells the model before it starts the film, and the film's end
 * brings the screens back or, in the tutorial, moves on to the team presentation.
 */
#include "garage/dealer/showroom_manager.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "base/log.h"
#include "base/number_format.h"
#include "cars/design/asign_design.h"
#include "cars/design/car_design_renderer.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/definition/car_overview.h"
#include "cars/model/definition/opponents_design.h"
#include "cars/model/owned/bought_car.h"
#include "cars/model/values/convert_car_class.h"
#include "cars/scene/sound/car_sound.h"
#include "cars/scene/vehicle_controller.h"
#include "core/ads/ads_manager.h"
#include "core/analytics/services_manager.h"
#include "core/cards/balance_change.h"
#include "core/model/go_back_to_shoroom.h"
#include "core/model/race_options.h"
#include "core/model/scene_names.h"
#include "core/model/views.h"
#include "core/player/player_manager.h"
#include "core/player_prefs_utils.h"
#include "core/screens/ui_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "garage/dealer/showroom_top_bar.h"
#include "garage/model/car_trade.h"
#include "garage/model/car_values.h"
#include "garage/model/views.h"
#include "garage/stage/car_stage.h"
#include "modes/model/views.h"
#include "race/model/race_builder.h"

namespace garage {

REGISTER_COMPONENT(ShowroomManager);

using core::Player;
using core::ViewNameType;
using core::Views;

namespace {

constexpr int kPurchasesPerAdBreak = 2;
// Passed in place of a wind screen value when the shown car has no window glass mesh.
constexpr float kNoWindScreen = -1;

/// How heavily an engine of up to so much power turns when it is revved in place.
struct RevvingInertia {
    // Exclusive limit: an engine of exactly 200 falls into the row of 600.
    float belowKilowatts;
    float engine;
    float clutch;
};

// Rows must stay in rising order, since the first limit above the engine's power wins: 450 takes
// 0.2 and 0.2. The infinite last row gives every finite power a match, so the search result can be
// dereferenced without a check.
constexpr auto kRevvingInertias = std::to_array<RevvingInertia>({
    {200, 0.1f, 0.05f},
    {600, 0.2f, 0.2f},
    {1000, 0.5f, 0.2f},
    {std::numeric_limits<float>::infinity(), 1, 1},
});

bool IsDailyBattle()
{
    return race::RaceBuilder::gameType == core::GameType::DailyBattle;
}

bool InTutorial()
{
    return !Player().GetProfile().tutorialComplete;
}

const cars::CarDesign& DesignOf(const cars::CarDefinition& model, bool first)
{
    return cars::OpponentsDesign::Get().GetDesign(model.carName, first);
}

/// Empty for a part that the model lacks.
std::string ColorOf(const engine::Mesh& mesh, int slot)
{
    return mesh ? "#" + mesh.MaterialAt(slot).Color("_Color").RgbaHex() : "";
}

// An empty list gives a default value, so a car without wheel meshes, say, hands ColorOf an empty
// mesh and ends up with an empty colour.
template <class T>
T FirstOf(const std::vector<T>& list)
{
    return list.empty() ? T{} : list.front();
}

// Reads the colours back from the materials on the stage rather than from the stored design, so
// the car is built as the player sees it. Brakes and wheels are sampled from their first mesh,
// which stands for the whole set.
cars::BoughtCar BuildAsShown(const cars::CarDefinition& model, const cars::CarDesignRenderer& shown)
{
    return model.BuildCar(
        ColorOf(shown.bodyMesh, shown.indexBodyMesh),
        ColorOf(FirstOf(shown.brakeMesh), shown.indexBrakeMesh),
        ColorOf(FirstOf(shown.wheelsMesh), shown.indexWheelsMesh),
        ColorOf(shown.trimOneMesh, FirstOf(shown.indexTrimOneMesh)),
        ColorOf(shown.trimTwoMesh, FirstOf(shown.indexTrimTwoMesh)),
        shown.windowGlassMesh ? cars::CarDesign::kClearWindScreen : kNoWindScreen);
}

}  // namespace

void ShowroomManager::OnEnable()
{
    closePreviewButton->Listen(this, &ShowroomManager::ClosePreview);
}

void ShowroomManager::HandlerEnter()
{
    if (InTutorial()) {
        core::ServicesManager::SendAnalytics(
            core::AnalyticsName::Tutorial, {{core::AnalyticsParameterName::Tutorial_Step_1, true}});
        // The tutorial replaces the whole usual entry: the top bar is not shown here and the
        // test-drive record is not looked at.
        return Views().Show(garage::views::ChooseCarTutorialScreen);
    }
    Views().Show(core::views::Top_Bar);
    if (engine::Prefs().HasKey(core::GoBackToShoroom::kPreferenceKey)) return ReturnFromTestDrive();
    Views().Show(IsDailyBattle() ? modes::views::ShowroomDailyBattle
                                 : garage::views::Select_Car_Category);
}

void ShowroomManager::ReturnFromTestDrive()
{
    ++Player().countShowroomEnter;
    const auto driven =
        core::PlayerPrefsUtils::Read<core::GoBackToShoroom>(core::GoBackToShoroom::kPreferenceKey);
    const auto models = cars::LoadCarOverview().GetCars(driven.carClass);
    // The stored index counts only inside the list of its class: with 12 cars, 0 to 11 pass, while
    // -1 or 12 falls back to the category choice.
    if (driven.gameType != core::GameType::TestDrive || driven.indexCar < 0 ||
        driven.indexCar >= std::ssize(models)) {
        return Views().Show(garage::views::Select_Car_Category);
    }
    InstantiateCar(driven.carClass, driven.indexCar);
    Views().Show(garage::views::Showroom_Cars_Presentation);
    // InstantiateCar has already filled the car card; this swaps it in for the title. The text is
    // still stored, though hidden.
    ShowroomTopBar::Find().ShowHideContainerMiddle(true, "Showroom");
}

void ShowroomManager::InstantiateCar(cars::CarType category, int index)
{
    type = category;
    cacheCarIndex = index;
    currentCar = cars::LoadCarOverview().GetCar(category, index);
    // When the lookup finds no car, currentCar is null from here on, and neither the top bar nor
    // the stage is touched.
    if (!currentCar) return;

    // Needs `type` to be set already, because the sprite and the name are looked up by index
    // within it.
    UpdateTopBar(index);
    if (StandCurrentCar(currentCar->carTypes.at(0))) stage->AnnounceLoading(GetCarName());
}

void ShowroomManager::InstantiateCarForSelectCar(int index)
{
    // Comparing the index alone is enough, as the category stays the same: choosing car 3 while 3
    // is selected returns without rebuilding it.
    if (index != cacheCarIndex) InstantiateCar(type, index);
}

void ShowroomManager::InstantiateCarForDailyBattle(cars::CarName carName, cars::CarType carClass)
{
    // SelectedIndex() and the GetCarSprite() without an argument do not follow this car, as
    // cacheCarIndex is left alone; CurrentCar() and GetCarName() do.
    currentCar = cars::LoadCarOverview().GetCar(carName, carClass);
    if (currentCar) StandCurrentCar(carClass);
}

bool ShowroomManager::StandCurrentCar(cars::CarType carClass)
{
    // The sound was instantiated under the outgoing car. Unless the reference is dropped here,
    // InstantiateEngineSound would find it set and create none for the next car.
    carSound = {};
    if (!stage->Show(carClass, currentCar->carName)) return false;
    // The design is applied to the renderer that the stage offers for the new car, so it has to
    // follow a successful Show.
    cars::AsignDesign::AsignDesignCar(
        stage->Renderer(), DesignOf(*currentCar, true),
        currentCar->engineType == cars::CarComponentType::ElectricEngine);
    return true;
}

void ShowroomManager::DestroyCar()
{
    stage->DestroyCar();
}

void ShowroomManager::UpdateTopBar(int index) const
{
    // The sprite and name come from the index, the class, points and power from CurrentCar(), so
    // currentCar must already be the car at that index or the card would mix two models.
    ShowroomTopBar::Find().GetCarInfoHolder().SetData(
        GetCarSprite(index), GetCarName(index),
        cars::ConvertCarClass::ConvertWithoutClass(CurrentCar().carTypes.at(0)),
        std::to_string(CurrentCar().GetCarPoints()),
        base::FormatGeneral(GetValue(cars::ValueType::Power_Per_Tone).value));
}

const cars::CarDefinition& ShowroomManager::CurrentCar() const
{
    if (!currentCar) throw std::logic_error("the dealer has no car on show");
    return *currentCar;
}

std::string ShowroomManager::GetCarName() const
{
    return std::string(cars::ConvertCarName::Convert(CurrentCar().carName));
}

int ShowroomManager::GetIndexCar() const
{
    // Searches the list of the model's first class, not of `type`, so the result can differ from
    // SelectedIndex() for a model that is listed in several classes.
    return cars::LoadCarOverview().GetCarIndex(CurrentCar().carTypes.at(0), CurrentCar());
}

cars::DisplayedValue ShowroomManager::GetValue(cars::ValueType valueType) const
{
    return ValueOf(CurrentCar(), valueType);
}

cars::LabelledText ShowroomManager::GetCarPerformance(cars::ValueType valueType) const
{
    return PerformanceOf(CurrentCar(), valueType);
}

std::vector<std::string> ShowroomManager::GearboxTopSpeedGear() const
{
    return TopSpeedsByGear(stage->Vehicle().Settings());
}

int ShowroomManager::GetNumberOfCars() const
{
    const cars::CarOverview& catalogue = cars::LoadCarOverview();
    if (catalogue.cars.contains(type)) return static_cast<int>(catalogue.GetCars(type).size());
    base::log::Error("<color=red>Eroare: </color>{} nu exista in dictionar!", type);
    return -1;
}

const cars::CarDefinition& ShowroomManager::GetCar(int index) const
{
    return cars::LoadCarDefinition(cars::LoadCarOverview().GetCarName(type, index));
}

std::string ShowroomManager::GetCarName(int index) const
{
    return std::string(cars::ConvertCarName::Convert(GetCar(index).carName));
}

ui::Sprite ShowroomManager::GetCarSprite(int index) const
{
    return cars::LoadCarOverview().GetCarSprite(GetCar(index).carName);
}

void ShowroomManager::OpenPreview()
{
    ShowMainViews(false);
    closePreviewButton->Show();
}

void ShowroomManager::ClosePreview()
{
    closePreviewButton->Hide();
    ShowMainViews(true);
}

void ShowroomManager::OpenStartEngine()
{
    // The views hidden here come back when StartEngineScreen closes and calls ShowMainViews(true).
    ShowMainViews(false);
    Views().Show(garage::views::StartEngineScreen);
}

void ShowroomManager::ShowMainViews(bool show) const
{
    const ViewNameType main = IsDailyBattle() ? modes::views::ShowroomDailyBattle
                                              : garage::views::Showroom_Cars_Presentation;
    for (const ViewNameType view : {core::views::Top_Bar, main}) {
        show ? Views().Show(view) : Views().Hide(view);
    }
}

void ShowroomManager::InstantiateEngineSound()
{
    cars::VehicleController& car = stage->Vehicle();
    // A full brake holds the car in place while the throttle is played with.
    car.Input().brakes = 1;
    car.Tune([](vehicle::Settings& settings) {
        const auto inertia = std::ranges::find_if(kRevvingInertias, [&](const auto& row) {
            return settings.engine.maxPower < row.belowKilowatts;
        });
        settings.clutch.automatic = false;
        settings.engine.inertia = inertia->engine;
        settings.clutch.inertia = inertia->clutch;
    });
    // One sound serves the car for as long as it stands: opening the engine screen again reuses
    // it, until StandCurrentCar clears the reference.
    if (!carSound) {
        carSound = engine::Template::Load(fmt::format("Cars/Sounds/{}_Sound", CurrentCar().carName))
                       .Instantiate<cars::CarSound>(car.Self());
    }
    carSound->SetSound(CurrentCar());
    car.StartEngine();
}

void ShowroomManager::StopEngineSound()
{
    carSound->StopSound();
    stage->Vehicle().StopEngine();
}

cars::BoughtCar ShowroomManager::GetCarForTestDrive() const
{
    // Uses the same design that StandCurrentCar puts on the stage, so the driven car matches the
    // one on show.
    return CurrentCar().BuildCar(DesignOf(CurrentCar(), true));
}

cars::BoughtCar ShowroomManager::GetCarForTutorial(bool player) const
{
    const cars::CarDefinition& model =
        player ? CurrentCar() : cars::LoadCarOverview().GetTutorialRandomOpponent();
    return model.BuildCar(DesignOf(model, false));
}

void ShowroomManager::Cinematic(bool start)
{
    if (!start) return FinishCinematic();

    // `price` must be set before this point: it starts at 0 and is not taken from the model here.
    Purchase();
    for (const ViewNameType view : {core::views::Top_Bar, garage::views::Showroom_Cars_Presentation,
                                    garage::views::Buy_Car_Popup, core::views::Car_Is_Loading}) {
        // Which of these views are open varies, as the tutorial's entry does not show the top bar,
        // so only active ones are hidden.
        if (Views().GetView(view)->IsActive()) Views().Hide(view);
    }
    mainCameraObj.SetActive(false);
    cinematicCameraObj.Set("carName", GetCarName());
    cinematicCameraObj.SetActive(true);
    cinematicCameraObj.Play("ShowroomAnim");
}

void ShowroomManager::Purchase()
{
    const cars::CarDefinition& model = CurrentCar();
    PurchaseCar(BuildAsShown(model, stage->Renderer()), price);
    // The sign is turned because the balance goes down: a price of 5000 is shown as -5000.
    core::ShowBalanceChange(model.buyType, -price);

    if (InTutorial()) {
        core::ServicesManager::SendAnalytics(
            core::AnalyticsName::Tutorial,
            {{core::AnalyticsParameterName::Tutorial_Showroom, true},
             {core::AnalyticsParameterName::CarName, std::string(base::EnumName(model.carName))}});
        // A tutorial purchase ends here and adds nothing to the ad counter.
        return;
    }
    ShowroomTopBar::Find().UpdateParkingLotsText();
    ++core::Ads().counterBuyCars;
}

void ShowroomManager::FinishCinematic()
{
    // In the tutorial the team presentation takes over, and the cameras and screens stay as the
    // film left them.
    if (InTutorial()) return teamPresentationObj.SetActive(true);

    mainCameraObj.SetActive(true);
    cinematicCameraObj.SetActive(false);
    ShowMainViews(true);
    // Purchase adds one for a sale outside the tutorial, so a counter at 1 reaches 2 with the next
    // sale, whose film then ends in an interstitial. The comparison also catches a counter that
    // has gone past 2.
    if (core::Ads().counterBuyCars >= kPurchasesPerAdBreak) {
        core::Ads().ShowInterstitialFor(&core::AdsManager::counterBuyCars);
    }
}

void ShowroomManager::LoadScene(std::string_view sceneName) const
{
    engine::scenes::Load(sceneName);
}

void ShowroomManager::LoadWithDelay()
{
    StartRoutine(engine::CallAfter(1, [] { engine::scenes::Load(core::SceneNames::UPGRADE_CAR); }));
}

}  // namespace garage
