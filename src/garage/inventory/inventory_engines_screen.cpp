/*
 * Shows the stored engines by kind and passes each action on to a popup. The screen pairs its
 * holders with the inventory's list by position and tells each whether the equipped car has that
 * engine already. A holder remembers the engine type, from which its buttons find the price or the
 * popup's content at the time of the click. Nothing here changes the inventory: selling and
 * installing are left to the popups.
 */
#include <vector>

#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/engine_swap.h"
#include "core/model/cars.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "engine/scene/template.h"
#include "upgrades/engines/info_engine_popup.h"
#include "upgrades/engines/stored_engine_popups.h"
#include "upgrades/model/part_component_data.h"
#include "upgrades/model/views.h"

namespace garage {

using core::Player;
using core::Views;

/// The stored engines of one kind.
class InventoryEngineHolder : public engine::Component {
public:
    /// `installed`: the equipped car has such an engine already.
    void SetData(const upgrades::ComponentDisplay& engine, int quantity, bool installed);

private:
    void OnEnable() override;
    void OnSellButtonClicked();
    void OnInstallButtonClicked();
    void OnInfoButtonClicked();

    ui::Text engineNameText;
    ui::Text quantityText;
    ui::Image bigImage;
    engine::Ref<core::BraskButton> infoPressButton;
    engine::Ref<core::BraskButton> sellButton;
    engine::Ref<core::BraskButton> installButton;
    cars::CarComponentType type{};

    SCENE_FIELDS(engineNameText, quantityText, bigImage, infoPressButton, sellButton, installButton)
};

/// The inventory's tab of swap engines.
class InventoryEnginesScreen : public core::ViewComponenet {
public:
    void Init() override { AsignEngineHolders(); }

private:
    void AsignEngineHolders();

    engine::Object layoutGroup;
    engine::Template holderTemplate;
    std::vector<engine::Object> status;  ///< What shows without engines, and with some.
    std::vector<engine::Ref<InventoryEngineHolder>> holders;

    SCENE_FIELDS(layoutGroup, holderTemplate, status)
};

REGISTER_COMPONENT(InventoryEngineHolder);
REGISTER_COMPONENT(InventoryEnginesScreen);

namespace {

constexpr int kMostEnginesPerCar = 4;
constexpr int kResaleDivisor = 4;

}  // namespace

void InventoryEngineHolder::OnEnable()
{
    sellButton->Listen(this, &InventoryEngineHolder::OnSellButtonClicked);
    installButton->Listen(this, &InventoryEngineHolder::OnInstallButtonClicked);
    infoPressButton->Listen(this, &InventoryEngineHolder::OnInfoButtonClicked);
}

// Also switches the holder on, since AsignEngineHolders may have hidden it while fewer engines
// were stored.
void InventoryEngineHolder::SetData(const upgrades::ComponentDisplay& engine, int quantity,
                                    bool installed)
{
    type = engine.type;
    engineNameText.SetText(engine.title);
    quantityText.SetText(fmt::format("x{}", quantity));
    bigImage.SetSprite(engine.sprite);
    // An engine that the car already has can be sold or looked at, but not installed a second
    // time.
    installButton->Self().SetActive(!installed);
    Self().SetActive(true);
}

void InventoryEngineHolder::OnSellButtonClicked()
{
    // A quarter of the engine's value, with the remainder dropped: 1,003 gives 250. The whole
    // number is then passed to the popup as a float.
    const int price = cars::LoadEngineSwap(type).value / kResaleDivisor;
    Views()
        .GetView<upgrades::SellEnginePopup>(upgrades::views::SellEnginePopup)
        ->SetData(static_cast<float>(price), bigImage.GetSprite(), type);
}

void InventoryEngineHolder::OnInstallButtonClicked()
{
    // The car is fetched at the click, so the checks see its present engines. The electric check
    // comes first, and so its message wins when both apply.
    const cars::BoughtCar& car = Player().GetCars().GetCurrentCar();
    if (car.GetEngineType() == cars::CarComponentType::ElectricEngine) {
        return core::ShowToast("Your can't equip this engine because your car is electric.");
    }
    // With 3 engines one more may be added; at 4 the popup stays closed.
    if (std::ssize(car.engines) >= kMostEnginesPerCar) {
        return core::ShowToast("You can only have 4 engines prepared and ready for each car!");
    }
    Views()
        .GetView<upgrades::InstallEngineSwapPopup>(upgrades::views::InstallEngineSwapPopup)
        ->SetData(type);
}

void InventoryEngineHolder::OnInfoButtonClicked()
{
    Views().GetView<upgrades::InfoEnginePopup>(upgrades::views::EngineInfoPopup)->SetData(type);
}

void InventoryEnginesScreen::AsignEngineHolders()
{
    const auto& stored = Player().GetProfile().inventory.engineDatas;
    status.at(0).SetActive(stored.empty());
    status.at(1).SetActive(!stored.empty());

    // The list of holders never shrinks. If 5 exist and 3 kinds are stored, the loop below fills 0
    // to 2 and hides 3 and 4, ready for reuse.
    while (holders.size() < stored.size()) {
        holders.push_back(holderTemplate.Instantiate<InventoryEngineHolder>(layoutGroup));
    }
    const cars::BoughtCar& car = Player().GetCars().GetCurrentCar();
    for (std::size_t i = 0; i < holders.size(); ++i) {
        if (i >= stored.size()) {
            holders[i]->Self().SetActive(false);
            continue;
        }
        const auto [type, amount] = stored[i];
        holders[i]->SetData(
            upgrades::PartComponentData::Get().ComponentDataWithoutDescription(type), amount,
            car.CheckIfEngineAlreadyExist(type));
    }
}

}  // namespace garage
