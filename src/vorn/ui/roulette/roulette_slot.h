#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "vorn/core/records/roulette/roulette.h"
#include "vorn/ui/scroll/preload_scroller.h"

namespace vorn {

/// One prize of the roulette's strip: its picture and name, lit up when the wheel stops on it.
class RouletteSlot : public IScrollableItem<RoulettePosition> {
public:
    void Display(const RoulettePosition& position) override;
    void ToDefault() const;
    void Activate() const;
    const std::string& ID() const { return Position.ID; }

private:
    ui::Image icon;
    engine::Object background;  ///< The highlight.
    ui::Text nameText;
    ui::Text amountText;
    RoulettePosition Position;

    SCENE_FIELDS(icon, background)
    OPTIONAL_SCENE_FIELDS(nameText, amountText)
};

/// The figure that tells a prize from its smaller kin: the amount of a single currency, or the
/// count of a prize of several items or boxes. Empty when there is nothing to count.
std::string PrizeAmount(const RoulettePosition& position);

}  // namespace vorn
