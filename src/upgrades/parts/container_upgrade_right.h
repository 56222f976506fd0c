#pragma once

#include <optional>
#include <vector>

#include "core/buttons/buy_buttons.h"
#include "engine/ui/chart.h"
#include "upgrades/model/stage_preview.h"
#include "upgrades/model/stage_price.h"
#include "vehicle/power_curve.h"

namespace upgrades {

/// The button that buys or equips the previewed stage, and the chart of power before and after.
class ContainerUpgradeRight : public engine::Component {
public:
    core::BuyButtonBoth& BuyButton() const { return *buyButton; }

    /// Leaves one of the three buttons: buy, equip or the mark of the equipped stage.
    void UpdateButtons(bool isBought, bool isEquipped, base::Callback<> equip);
    /// Takes the player's reductions off the price.
    void UpdateBuyButton(StagePrice price);
    StagePrice GetBuyData() const;

    void UpdateChart(EngineOutput previewed);

private:
    void OnEnable() override;
    void OnEquipButtonClicked() { onEquip(); }
    void AsignChartAxis(EngineOutput now, EngineOutput previewed) const;
    void DrawCurve(std::string_view series, EngineOutput output) const;

    engine::Ref<core::BuyButtonBoth> buyButton;
    std::vector<engine::Ref<core::BraskButton>> actionButtons;  ///< Equip, and equipped.
    ui::Chart performanceChart;
    base::Callback<> onEquip;
    std::optional<vehicle::PowerCurve> powerCurve;

    SCENE_FIELDS(buyButton, actionButtons, performanceChart)
};

}  // namespace upgrades
