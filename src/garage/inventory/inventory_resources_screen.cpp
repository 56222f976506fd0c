/*
 * Shows counts of tickets and items, each with a localised name. The screen's scene data lists the
 * kinds and their sprites, and Init hands entry i to holder i. A holder then keeps the kind, which
 * it uses to look up the count and the label and, on a click, to tell the popup what to explain.
 */
#include <map>
#include <vector>

#include "core/buttons/brask_button.h"
#include "core/model/drop_prize.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/model/views.h"
#include "menu/popups/loot_box_popups.h"
#include "services/localization/localization.h"

namespace garage {

using core::DropPrize;

/// The count of one kind of ticket or item.
class InventoryResourcesHolder : public engine::Component {
public:
    void SetData(DropPrize type, const ui::Sprite& itemSprite, bool withImage);

private:
    void OnEnable() override;
    void SetText();
    void OnInfoButtonClicked();

    ui::Text itemText;
    ui::Image itemIamge;
    ui::Image holderImage;
    engine::Ref<core::BraskButton> infoButton;
    DropPrize itemType{};

    SCENE_FIELDS(itemText, itemIamge, holderImage, infoButton)
};

/// The inventory's tab of tickets and items.
class InventoryResourcesScreen : public core::ViewComponenet {
public:
    // One entry of the scene's list; its place there picks its holder.
    struct Helper {
        DropPrize itemType{};
        ui::Sprite itemSprite;

        RECORD_FIELDS(itemType, itemSprite)
    };

    void Init() override
    {
        for (std::size_t i = 0; i < helpers.size(); ++i) {
            // Even entries show the holder's image and odd ones do not, so 0, 2 and 4 have it and
            // 1 and 3 lack it. There must be at least as many holders as helpers, or at() throws.
            holders.at(i)->SetData(helpers[i].itemType, helpers[i].itemSprite, i % 2 == 0);
        }
    }

private:
    std::vector<engine::Ref<InventoryResourcesHolder>> holders;
    std::vector<Helper> helpers;

    SCENE_FIELDS(holders, helpers)
};

REGISTER_COMPONENT(InventoryResourcesHolder);
REGISTER_COMPONENT(InventoryResourcesScreen);

namespace {

/// Terms of the localisation table. The two currencies have none.
const std::map<DropPrize, std::string_view> kLabels{
    {DropPrize::CommonBlueprints, "Common blueprints"},
    {DropPrize::UncommonBlueprints, "Uncommon blueprints"},
    {DropPrize::RareBlueprints, "Rare blueprints"},
    {DropPrize::LegendaryBlueprints, "Legendary blueprints"},
    {DropPrize::WOFTrickets, "WOF tickets"},
    {DropPrize::GasTicketsNormal, "Normal refuell tickets"},
    {DropPrize::GasTicketsPremium, "Premium refuell tickets"},
    {DropPrize::GasTicketsRace, "Race refuell tickets"},
    {DropPrize::ChampionshipTickets, "Tournament tickets"},
    {DropPrize::CarDiscount, "Car discounts"},
    {DropPrize::Engines, "Engine swap tickets"},
    {DropPrize::DynoTickets, "Dyno tickets"},
    {DropPrize::RepairCarTickets, "Repair car tickets"},
    {DropPrize::PerfectLaunch, "Perfect launch"},
};

}  // namespace

void InventoryResourcesHolder::OnEnable()
{
    infoButton->Listen(this, &InventoryResourcesHolder::OnInfoButtonClicked);
}

void InventoryResourcesHolder::SetData(DropPrize type, const ui::Sprite& itemSprite, bool withImage)
{
    itemType = type;
    itemIamge.SetSprite(itemSprite);
    holderImage.SetActive(withImage);
    SetText();
}

void InventoryResourcesHolder::SetText()
{
    // A pointer, so that a kind without a count can be told from a count of 0, which is shown as
    // x0. Null leaves the text as it was and returns before kLabels.at, which throws for a kind
    // without a term; a kind with a count therefore needs an entry there.
    const int* count = core::Player().GetProfile().ItemCount(itemType);
    if (!count) return;
    itemText.SetText(fmt::format("{}: x{}", services::Localize(kLabels.at(itemType)), *count));
}

void InventoryResourcesHolder::OnInfoButtonClicked()
{
    core::Views().GetView<menu::DropPrizeInfo>(menu::views::DropInfoPopup)->SetData(itemType);
}

}  // namespace garage
