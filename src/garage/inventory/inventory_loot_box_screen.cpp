#include <vector>

#include "core/buttons/brask_button.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "engine/ui/text.h"
#include "garage/loot/loot_box_manager.h"

namespace garage {

using core::ViewNameType;
using core::Views;

/// The stored boxes of one rarity.
class InventoryLootBoxHolder : public engine::Component {
public:
    void SetData();

private:
    void OnEnable() override;
    void OnInfoButtonClicked();
    void OnOpenButtonClicked();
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
    openButton->MakeInteractable(Count() > 0);
}

void InventoryLootBoxHolder::OnInfoButtonClicked() {}

void InventoryLootBoxHolder::OnOpenButtonClicked() {}

}  // namespace garage
