/*
 * Shows how many boxes of a rarity are stored and opens them. A holder reads the count straight
 * from the inventory, takes one box out, refreshes itself and gives the prizes drawn by
 * LootBoxManager to a popup, where they wait to be claimed.
 */
#include <vector>

#include "core/buttons/brask_button.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "engine/ui/text.h"
#include "garage/loot/loot_box_manager.h"
#include "menu/model/views.h"
#include "menu/popups/loot_box_popups.h"

namespace garage {

using core::Views;

/// The stored boxes of one rarity.
class InventoryLootBoxHolder : public engine::Component {
public:
    void SetData();

private:
    void OnEnable() override;
    void OnInfoButtonClicked();
    void OnOpenButtonClicked();
    // A reference into the profile, so --Count() takes a box out of the inventory itself and no
    // copy has to be written back.
    int& Count() const { return core::Player().GetProfile().inventory.LootBoxes(lootBoxType); }

    ui::Text lootBoxNumberText;
    engine::Ref<core::BraskButton> infoButton;
    engine::Ref<core::BraskButton> openButton;
    LootBoxType lootBoxType{};

    SCENE_FIELDS(lootBoxNumberText, infoButton, openButton, lootBoxType)
};

/// The inventory's tab of loot boxes.
class InventoryLootBoxScreen : public core::ViewComponenet {
public:
    void Init() override
    {
        for (const auto& holder : inventoryLootBoxes)
            holder->SetData();
    }

private:
    std::vector<engine::Ref<InventoryLootBoxHolder>> inventoryLootBoxes;

    SCENE_FIELDS(inventoryLootBoxes)
};

REGISTER_COMPONENT(InventoryLootBoxHolder);
REGISTER_COMPONENT(InventoryLootBoxScreen);

void InventoryLootBoxHolder::OnEnable()
{
    infoButton->Listen(this, &InventoryLootBoxHolder::OnInfoButtonClicked);
    openButton->Listen(this, &InventoryLootBoxHolder::OnOpenButtonClicked);
}

void InventoryLootBoxHolder::SetData()
{
    lootBoxNumberText.SetText(fmt::format("x{}", Count()));
    // The disabled button is what keeps the count from going below 0 in OnOpenButtonClicked.
    openButton->MakeInteractable(Count() > 0);
}

void InventoryLootBoxHolder::OnInfoButtonClicked()
{
    Views()
        .GetView<menu::LootBoxDropInfoPopup>(menu::views::LootBoxDropInfoPopup)
        ->SetData(LootBoxManager::Required().GetLootBoxDropPrizes(lootBoxType), lootBoxType);
}

void InventoryLootBoxHolder::OnOpenButtonClicked()
{
    const auto popup = Views().GetView<menu::OpenLootBoxPopup>(menu::views::OpenLootBoxPopup);
    // A second opening would replace prizes that have not been claimed yet.
    if (popup->IsActive()) return;

    // The claim saves the smaller count together with the prizes.
    --Count();
    // Runs after the decrement: when the last box goes, the text turns to x0 and the button is
    // disabled before the popup is filled.
    SetData();
    popup->SetData(LootBoxManager::Required().OpenLootBox(lootBoxType), lootBoxType);
}

}  // namespace garage
