/*
 * Fills the widgets for a loot box, a prize and a tier of prizes; the tier hands each prize it
 * shows to a card.
 */
#include "garage/loot/loot_box_cards.h"

#include "base/number_format.h"

namespace garage {

REGISTER_COMPONENT(LootBoxImages);
REGISTER_COMPONENT(LootBoxDropInfoHolder);
REGISTER_COMPONENT(LootBoxPrizesCategory);

void LootBoxImages::AsignImages(LootBoxType type)
{
    topImage.SetSprite(fmt::format("LootBox/{}LootBoxTop", type));
    bottomImage.SetSprite(fmt::format("LootBox/{}LootBoxBottom", type));
}

void LootBoxDropInfoHolder::SetData(const ui::Sprite& prizeSprite, std::string_view amount,
                                    float chance)
{
    SetData(prizeSprite, amount);
    dropChanceText.SetText(base::FormatGeneral(chance) + "%");
}

// Leaves dropChanceText alone, which a card without a chance need not have in its scene.
void LootBoxDropInfoHolder::SetData(const ui::Sprite& prizeSprite, std::string_view amount)
{
    prizeImage.SetSprite(prizeSprite);
    amountText.SetText(fmt::format("x{}", amount));
}

void LootBoxPrizesCategory::SetData(std::string_view dropChance,
                                    std::span<const LootBoxDrop::Helper> prizes,
                                    float categoryChance)
{
    dropChanceText.SetText(fmt::format("Drop chance {}%", dropChance));
    for (std::size_t i = 0; i < dropInfoHolders.size(); ++i) {
        // Cards past the last prize are hidden: with 5 cards and 3 prizes, 3 and 4 go.
        dropInfoHolders[i]->Self().SetActive(i < prizes.size());
        if (i >= prizes.size()) continue;
        // Both chances are percentages, hence the division by 100: a prize with 25 in a tier with
        // 40 shows 10%.
        dropInfoHolders[i]->SetData(prizes[i].icon,
                                    base::FormatGroupedOrZero(prizes[i].GrantedAmount()),
                                    prizes[i].chance * categoryChance / 100);
    }
    Self().SetActive(true);
}

}  // namespace garage
