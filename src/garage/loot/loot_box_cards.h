#pragma once

#include <span>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "garage/model/loot_box_drop.h"

namespace garage {

/// The picture of a box, whose lid can lift.
class LootBoxImages : public engine::Component {
public:
    void AsignImages(LootBoxType type);

private:
    ui::Image topImage;
    ui::Image bottomImage;

    SCENE_FIELDS(topImage, bottomImage)
};

/// One prize, as a card or as a row.
class LootBoxDropInfoHolder : public engine::Component {
public:
    void SetData(const ui::Sprite& prizeSprite, std::string_view amount, float chance);
    void SetData(const ui::Sprite& prizeSprite, std::string_view amount);

private:
    ui::Text amountText;
    ui::Text dropChanceText;
    ui::Image prizeImage;

    SCENE_FIELDS(amountText, prizeImage)
    OPTIONAL_SCENE_FIELDS(dropChanceText)
};

/// One tier of a drop table, with the chance of each of its prizes for a single draw.
class LootBoxPrizesCategory : public engine::Component {
public:
    /// Fills the section and switches it on.
    void SetData(std::string_view dropChance, std::span<const LootBoxDrop::Helper> prizes,
                 float categoryChance);

private:
    ui::Text dropChanceText;
    std::vector<engine::Ref<LootBoxDropInfoHolder>> dropInfoHolders;

    SCENE_FIELDS(dropChanceText, dropInfoHolders)
};

}  // namespace garage
