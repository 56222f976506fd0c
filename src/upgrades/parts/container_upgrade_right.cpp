/*
 * Offers the previewed stage for purchase or equipping and charts the engine's power against its
 * revs, now and with that stage. The owner passes the equip action along with the state of the
 * stage. The price goes to the buy button and is read back from it, so no copy is kept here.
 */
#include "upgrades/parts/container_upgrade_right.h"

#include "cars/model/owned/car_settings.h"
#include "cars/model/values/car_value.h"
#include "upgrades/shop/upgrade_manager.h"

namespace upgrades {

REGISTER_COMPONENT(ContainerUpgradeRight);

namespace {

constexpr int kCurveSteps = 10;
constexpr float kPowerHeadroom = 1.25f;
constexpr float kRpmHeadroom = 1000;

}  // namespace

void ContainerUpgradeRight::OnEnable()
{
    actionButtons.at(0)->Listen(this, &ContainerUpgradeRight::OnEquipButtonClicked);
}

void ContainerUpgradeRight::UpdateButtons(bool isBought, bool isEquipped, base::Callback<> equip)
{
    onEquip = std::move(equip);
    buyButton->Self().SetActive(!isBought);
    actionButtons.at(0)->Self().SetActive(isBought && !isEquipped);
    actionButtons.at(1)->Self().SetActive(isBought && isEquipped);
}

void ContainerUpgradeRight::UpdateBuyButton(StagePrice price)
{
    buyButton->SetData(price.coinsPrice, price.braskCoinsPrice);
}

StagePrice ContainerUpgradeRight::GetBuyData() const
{
    const auto [coins, braskCoins] = buyButton->GetBuyData();
    return {coins, braskCoins};
}

void ContainerUpgradeRight::UpdateChart(EngineOutput previewed)
{
    // Loaded for the first chart and then reused, so both curves have the same shape and differ in
    // peak power and rpm.
    if (!powerCurve) powerCurve = cars::TemplateSettings(Shop().Car()).engine.powerCurve;
    const EngineOutput now = EngineOutput::Of(UpgradeManager::OwnedCar());
    AsignChartAxis(now, previewed);
    DrawCurve("NewStats", previewed);
    DrawCurve("CurrentStats", now);
}

/// The axes keep still from stage to stage, unless a gain would leave the chart.
void ContainerUpgradeRight::AsignChartAxis(EngineOutput now, EngineOutput previewed) const
{
    // A car with 100 kW gets an axis up to 125; a stage with 140 raises it to 140.
    const float power = std::max(now.power * kPowerHeadroom, previewed.power);
    performanceChart.SetRange(0, now.rpm + kRpmHeadroom, 0, power * cars::kHorsepowerPerKilowatt);
}

/// The curve ends at its peak, which any later step repeats.
void ContainerUpgradeRight::DrawCurve(std::string_view series, EngineOutput output) const
{
    performanceChart.Clear(series);
    performanceChart.AddPoint(series, 0, 0);
    float peak = 0;
    float peakAt = 1;
    for (int step = 1; step < kCurveSteps; ++step) {
        const float revs = static_cast<float>(step) / kCurveSteps;
        // Shares of 0.5, 0.8 and 0.7 at revs 0.1, 0.2 and 0.3 give a third point equal to the
        // second.
        if (const float share = powerCurve->Evaluate(revs); share > peak) {
            peak = share;
            peakAt = revs;
        }
        performanceChart.AddPoint(series, peakAt * output.rpm,
                                  peak * output.power * cars::kHorsepowerPerKilowatt);
    }
}

}  // namespace upgrades
