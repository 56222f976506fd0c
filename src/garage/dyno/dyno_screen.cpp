/*
 * Plays a dyno run as an animation over curves that are worked out beforehand. Init computes them
 * for the current car and sizes the chart; a run then takes the payment and reveals the points one
 * by one in a routine, ending with the peaks. The run button is locked while the routine draws,
 * and UpdateRunDynoButton unlocks it at the end or at the next Init.
 */
#include <algorithm>
#include <vector>

#include "base/number_format.h"
#include "base/rounding.h"
#include "cars/model/checks/check.h"
#include "cars/model/checks/general.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/owned/car_settings.h"
#include "core/model/cars.h"
#include "core/model/currency.h"
#include "core/model/player_settings.h"
#include "core/model/toasts.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "engine/ui/chart.h"
#include "garage/model/dyno_curves.h"
#include "menu/bars/main_top_bar.h"
#include "vehicle/settings.h"

namespace garage {

using core::Player;

/// Draws the equipped car's power and torque point by point, for a ticket or one Duzir Eridi.
class DynoScreen : public core::ViewComponenet {
public:
    void Init() override;

private:
    void OnEnable() override;
    void UpdateRunDynoButton();
    void AsignChartAxis();
    void HideResultTexts();
    void OnRunDynoButtonClicked();
    void RunDyno() { StartRoutine(RunDynoCount()); }
    engine::Routine RunDynoCount();
    void ShowPeaks();

    ui::Chart performanceChart;
    engine::Ref<core::BraskButton> buyRunButton;
    ui::Text peakPowerText;
    ui::Text peakTorqueText;
    ui::Text ticketsText;
    std::vector<engine::Object> legendTexts;
    std::vector<engine::Object> runButtonObj;  ///< Its face for a ticket, and for Duzir Eridi.
    // One line for each point of the curves: RunDynoCount reads them with at(i), so a list shorter
    // than curves.points throws in the middle of a run.
    std::vector<ui::Text> resultTexts;
    // Computed in AsignChartAxis and only read by the runs, so a change of car or parts shows
    // after the next Init.
    DynoCurves curves;
    std::string forceInductionDisplay;

    SCENE_FIELDS(performanceChart, buyRunButton, peakPowerText, peakTorqueText, ticketsText,
                 legendTexts, runButtonObj, resultTexts)
};

REGISTER_COMPONENT(DynoScreen);

namespace {

constexpr float kRunPrice = 1;  ///< Duzir Eridi.
constexpr float kSecondsPerPoint = 0.05f;
constexpr float kChartHeadroom = 100;
constexpr float kChartOverrunRpm = 1000;
// Names the chart's series, so clearing and adding points must use the same constant.
constexpr std::string_view kTorque = "Torque";
constexpr std::string_view kPower = "Power";

// Returns a reference into the profile, so decrementing the result changes the player's own count.
int& DynoTickets()
{
    return Player().GetProfile().inventory.dynoTickets;
}

std::string Whole(float number)
{
    return base::FormatFixed(number, 0);
}

}  // namespace

void DynoScreen::OnEnable()
{
    buyRunButton->Listen(this, &DynoScreen::OnRunDynoButtonClicked);
}

void DynoScreen::Init()
{
    // A run that is still drawing would otherwise go on adding points to the chart that is cleared
    // below.
    StopAllRoutines();
    UpdateRunDynoButton();
    AsignChartAxis();
}

void DynoScreen::UpdateRunDynoButton()
{
    buyRunButton->MakeInteractable(true);
    // The two conditions are opposites, so exactly one face of the button shows.
    runButtonObj.at(0).SetActive(DynoTickets() > 0);
    runButtonObj.at(1).SetActive(DynoTickets() <= 0);
    ticketsText.SetText(fmt::format("x{}", DynoTickets()));
}

void DynoScreen::AsignChartAxis()
{
    HideResultTexts();

    const cars::BoughtCar& car = Player().GetCars().GetCurrentCar();
    const float gain = car.GetEquippedPowerGain();
    const float maxRPM = car.GetCarValue(cars::ValueType::RPM).number;
    // Cut to whole horsepower before the curves are computed, so they build on the whole figure:
    // 250.7 becomes 250.
    const float horsepower =
        std::trunc(car.GetCarValue(cars::ValueType::Power).number * cars::kHorsepowerPerKilowatt);
    // The curve's shape comes from the model's template, while power, revs and gain come from the
    // player's own car.
    curves = DynoCurves::CalculateValues(
        cars::TemplateSettings(cars::LoadCarDefinition(car.carName)).engine.powerCurve, horsepower,
        maxRPM, gain);
    // The gain is a factor: 1.25 gives (1.25 - 1) * 100, shown as +25%. A gain of exactly 1 leaves
    // the note out.
    forceInductionDisplay =
        gain == 1 ? "" : fmt::format("(including +{}% from FI)", Whole((gain - 1) * 100));

    // With 7000 RPM and peaks of 300 and 350, the axes end at 8000 and 450, so neither curve
    // touches the edge.
    performanceChart.SetRange(0, maxRPM + kChartOverrunRpm, 0,
                              std::max(curves.peakTorque, curves.peakPower) + kChartHeadroom);
}

void DynoScreen::HideResultTexts()
{
    performanceChart.Clear(kTorque);
    performanceChart.Clear(kPower);
    peakPowerText.SetActive(false);
    peakTorqueText.SetActive(false);
    for (const engine::Object& legend : legendTexts)
        legend.SetActive(false);
    for (const ui::Text& line : resultTexts)
        line.SetActive(false);
}

void DynoScreen::OnRunDynoButtonClicked()
{
    // A ticket goes before coins. With neither, the toast's return skips the job, the save and the
    // run.
    if (DynoTickets() > 0) {
        --DynoTickets();
    } else if (cars::Check::CheckCurrency(core::BuyType::Brask_Coins, kRunPrice)) {
        menu::MainTopBar::Get().Pay(false, kRunPrice);
    } else {
        return core::ShowToast(core::InGameNotificationType::Not_Enoguh_Brask_Coins);
    }
    Player().UpdateJobs(menu::JobsType::DynoYourCar);
    // Saved before the drawing starts, so leaving the screen halfway does not bring a spent ticket
    // back.
    Player().Save({"Profile", "Jobs"});
    RunDyno();
}

engine::Routine DynoScreen::RunDynoCount()
{
    // A second press during the run would pay again and start another routine on the same chart.
    buyRunButton->MakeInteractable(false);
    HideResultTexts();
    for (std::size_t i = 0; i < curves.points.size(); ++i) {
        const DynoCurves::Point point = curves.points[i];
        resultTexts.at(i).SetText(
            fmt::format("Power:        {}hp @ {}RPM{}", base::TruncateToInt(point.power),
                        base::TruncateToInt(point.rpm), forceInductionDisplay));
        resultTexts[i].SetActive(true);
        performanceChart.AddPoint(kTorque, point.rpm, point.torque);
        performanceChart.AddPoint(kPower, point.rpm, point.power);
        // Gives the screen time to draw between points: 40 points take about 2 seconds.
        co_await engine::Seconds(kSecondsPerPoint);
    }
    ShowPeaks();
    UpdateRunDynoButton();
}

void DynoScreen::ShowPeaks()
{
    // The unit affects the torque line alone; power is given in hp either way.
    const core::Unit unit = Player().GetUnit();
    peakPowerText.SetText(fmt::format("Peak Power:   {}hp @ {}RPM{}", Whole(curves.peakPower),
                                      Whole(curves.peakPowerRPM), forceInductionDisplay));
    peakTorqueText.SetText(
        fmt::format("Peak Torque:  {}{} @ {}RPM", Whole(curves.PeakTorqueIn(unit)),
                    unit == core::Unit::Metric ? "Nm" : "ft-lb", Whole(curves.peakTorqueRPM)));
    peakPowerText.SetActive(true);
    peakTorqueText.SetActive(true);
    for (const engine::Object& legend : legendTexts)
        legend.SetActive(true);
}

}  // namespace garage
