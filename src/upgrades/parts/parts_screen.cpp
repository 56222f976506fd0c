/*
 * Runs the choice of part and stage, and the purchase or equipping of the stage. Choosing a part
 * reads what the car has of it and fills the stage row, which then previews the equipped stage;
 * that preview sets the buttons, values, chart and price. A successful purchase or equip runs the
 * same chain again from the stage row, so the screen is redrawn from the car. Init expects the
 * shop's selectSubCategory to be set already.
 */
#include "upgrades/parts/parts_screen.h"

#include "cars/model/definition/car_definition.h"
#include "cars/model/owned/workshop.h"
#include "core/ads/ads_manager.h"
#include "core/cards/balance_change.h"
#include "core/model/currency.h"
#include "core/model/scene_names.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "engine/scene/scenes.h"
#include "upgrades/model/convert_upgrade_types.h"
#include "upgrades/model/part_component_data.h"
#include "upgrades/model/purchases.h"
#include "upgrades/parts/container_upgrade_middle.h"
#include "upgrades/parts/container_upgrade_right.h"
#include "upgrades/parts/image_stages.h"
#include "upgrades/parts/part_buttons.h"
#include "upgrades/shop/upgrade_manager.h"
#include "upgrades/shop/upgrade_topbar.h"

namespace upgrades {

REGISTER_COMPONENT(ContainerStages);
REGISTER_COMPONENT(PartsScreen);

namespace {

constexpr int kPurchasesWithoutBreak = 4;
constexpr float kTutorialReturnSeconds = 1;

// With stage 1 equipped and stage 3 bought, stages 0 to 4 read Own, Equipped, Own, Own and
// nothing. Equipped is tested first because such a stage would also pass as owned.
std::string_view StatusOf(int stage, cars::BoughtParts owned)
{
    if (stage == owned.equippedStage) return "Equipped";
    return stage > owned.stageBought ? "" : "Own";
}

ui::Sprite SpriteOf(cars::PartType part, int stage)
{
    const bool byDrivenWheels = part == cars::PartType::Layout;
    return ImageStages::GetSprite(
        part, byDrivenWheels ? Shop().Car().ConvertDrivetrainSwapStageForSprite(stage) : stage);
}

}  // namespace

void PartsScreen::OnEnable()
{
    containerRight->BuyButton().Listen(this, &PartsScreen::OnBuyButtonClicked);
}

void PartsScreen::Init()
{
    titleText.SetText(PartComponentData::Get().GetTitle(Shop().selectSubCategory));
    int count = 0;
    for (const auto& [part, stages] : Shop().GetParts()) {
        partButtons.at(count)->SetData(part, ConvertUpgradeTypes::ConvertPartName(part), count,
                                       {this, &PartsScreen::OnPartButtonClicked});
        ++count;
    }
    for (int index = 0; index < std::ssize(partButtons); ++index) {
        partButtons[index]->Self().SetActive(index < count);
    }
    OnPartButtonClicked(0);
}

void PartsScreen::OnPartButtonClicked(int index)
{
    const PartButton& chosen = *partButtons.at(index);
    for (const auto& button : partButtons)
        button->ShowHideSelectedImage(button.Get() == &chosen);
    partType = chosen.PartType();
    containerStages->PartText().SetText(chosen.GetButtonPartName());
    AsignStageButtons();
}

void PartsScreen::AsignStageButtons()
{
    // A copy of the car's data, so it is stale once the car changes and this method has to run
    // again.
    stageData = UpgradeManager::OwnedCar().GetPartStageData(Shop().selectSubCategory, partType);
    const auto stageCount = std::ssize(Shop().GetAllPartsStageData(partType));
    const auto& buttons = containerStages->StageButtons();
    for (int stage = 0; stage < std::ssize(buttons); ++stage) {
        if (stage < stageCount) {
            buttons[stage]->SetData(StatusOf(stage, stageData), SpriteOf(partType, stage), stage,
                                    {this, &PartsScreen::OnStageButtonClicked});
        } else {
            buttons[stage]->SetData("", {}, cars::kNoStage, {});
        }
    }
    // A negative equipped stage falls back to a preview of stage 0.
    OnStageButtonClicked(std::max(stageData.equippedStage, 0));
}

void PartsScreen::OnStageButtonClicked(int stage)
{
    const auto& buttons = containerStages->StageButtons();
    // The old mark goes first: when the same stage is chosen again, the reverse order would leave
    // it unmarked.
    buttons.at(cacheStageButtonIndex)->MarkSelected(false);
    buttons.at(stage)->MarkSelected(true);
    cacheStageButtonIndex = stage;
    // With stage 1 bought and stage 0 equipped, stage 0 shows the equipped mark, stage 1 the equip
    // button and stage 2 the buy button.
    containerRight->UpdateButtons(stage <= stageData.stageBought, stage == stageData.equippedStage,
                                  {this, &PartsScreen::OnEquipButtonClicked});
    CreatePartInfoData(stage);
}

void PartsScreen::CreatePartInfoData(int stage)
{
    const StagePreview preview =
        StagePreview::Of(UpgradeManager::OwnedCar(), Shop().selectSubCategory, partType, stage);
    // Stages count from 0 but are shown from 1, so an unnamed stage 0 becomes Stage 1.
    preview.stageName.empty() ? containerMiddle->UpdateInfo(stage + 1, preview.rows)
                              : containerMiddle->UpdateInfo(preview.stageName, preview.rows);
    containerRight->UpdateChart(preview.output);
    containerRight->UpdateBuyButton(PriceToPay(Shop().selectSubCategory, partType, stage));
}

void PartsScreen::OnBuyButtonClicked()
{
    // Read before UpdateValues, which ends in a preview of the equipped stage and so puts that
    // stage's price on the buy button.
    const StagePrice price = containerRight->GetBuyData();
    if (!UpdateValues(true)) return;

    core::ShowBalanceChange(core::BuyType::Coins, -price.coinsPrice);
    core::ShowBalanceChange(core::BuyType::Brask_Coins, -price.braskCoinsPrice);
    if (!core::Player().GetProfile().tutorialComplete) StartRoutine(LoadWithDelay());
    CountUpgrades();
}

void PartsScreen::OnEquipButtonClicked()
{
    if (UpdateValues(false)) core::Player().Save({"Cars"});
}

bool PartsScreen::UpdateValues(bool bought)
{
    cars::BoughtCar& car = UpgradeManager::OwnedCar();
    const auto powerPerKilogram = [&car] {
        return car.GetPowerWithPowerCoefficient() / car.GetWeight();
    };
    // Measured before the car changes; the lambda holds the car by reference, so the second call
    // below sees the new state.
    const float before = powerPerKilogram();

    const cars::CarComponentType group = Shop().selectSubCategory;
    const bool moved = bought
                           ? core::Allowed(PurchaseStage(group, partType, cacheStageButtonIndex))
                           : cars::Workshop(car).EquipStage(group, partType, cacheStageButtonIndex);
    if (!moved) return false;

    AsignStageButtons();
    UpgradeManager::Topbar().GetCarInfoHolder().UpdateCarInfo(powerPerKilogram() != before);
    return true;
}

void PartsScreen::CountUpgrades()
{
    // The count goes up before the test, so from 0 the fifth purchase is the first to pass the
    // limit of 4.
    if (++core::Ads().counterBuyUpgrades > kPurchasesWithoutBreak) {
        core::Ads().ShowInterstitialFor(&core::AdsManager::counterBuyUpgrades);
    }
}

engine::Routine PartsScreen::LoadWithDelay()
{
    co_await engine::Seconds(kTutorialReturnSeconds);
    engine::scenes::Load(core::SceneNames::MAIN_SCENE);
}

}  // namespace upgrades
