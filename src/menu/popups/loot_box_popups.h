#pragma once

#include <cstdint>
#include <vector>

#include "core/popups/base_brask_popup.h"
#include "engine/ui/animation.h"
#include "engine/ui/scroll_view.h"
#include "garage/model/loot_box_drop.h"

namespace core {
enum class DropPrize : std::int32_t;
}  // namespace core

namespace garage {
class LootBoxDropInfoHolder;
class LootBoxImages;
class LootBoxPrizesCategory;
}  // namespace garage

namespace menu {

/// A box that opens and deals its prizes as cards. However it is closed, that claims them, once.
class OpenLootBoxPopup : public core::BaseBraskPopup {
public:
    using BaseBraskPopup::Hide;
    using Prizes = std::vector<garage::LootBoxDrop::Helper>;

    /// The type only dresses the popup.
    void SetData(Prizes drawn, garage::LootBoxType lootBoxType);
    void Hide() override;

protected:
    void OnEnable() override;
    void Present(garage::LootBoxType lootBoxType);
    void StartAnim(Prizes drawn);

private:
    ui::Text titleText;
    ui::Animator lootBoxAnim;
    engine::Ref<garage::LootBoxImages> lootBoxImages;
    engine::Ref<core::BraskButton> claimButton;
    std::vector<engine::Ref<garage::LootBoxDropInfoHolder>> holders;
    Prizes prizes;  ///< Drawn and not yet granted.

    SCENE_FIELDS(titleText, lootBoxAnim, lootBoxImages, claimButton, holders)
};

/// Offers to open the box that a race has put into the inventory.
class WinLootBoxPopup : public OpenLootBoxPopup {
public:
    void SetData(garage::LootBoxType wonType);

private:
    void OnEnable() override;
    void OnOpenLootBoxButtonClicked();

    engine::Ref<core::BraskButton> openLootBoxButton;
    garage::LootBoxType boxType{};

    SCENE_FIELDS(openLootBoxButton)
};

/// Lists what a box can hold, tier by tier.
class LootBoxDropInfoPopup : public core::BaseBraskPopup {
public:
    void SetData(const garage::LootBoxDrop::Tiers& rows, garage::LootBoxType lootBoxType);

private:
    engine::Routine HintAtScrolling();

    ui::Text titleText;
    ui::Text itemsNumberText;
    ui::ScrollView scrollRect;
    std::vector<engine::Ref<garage::LootBoxPrizesCategory>> categories;  ///< By `LootBoxType`.

    SCENE_FIELDS(titleText, itemsNumberText, scrollRect, categories)
};

/// Says what an item of the inventory is good for.
class DropPrizeInfo : public core::BaseBraskPopup {
public:
    void SetData(core::DropPrize dropPrize);
};

}  // namespace menu
