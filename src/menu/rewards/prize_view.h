#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/model/prize.h"

namespace menu {

/// The picture, amount and name of one prize.
class PrizeView : public engine::Component {
public:
    /// How the amount is written after its "x".
    enum class Figures {
        Grouped,  ///< With commas between thousands, as the prize screens show it.
        Plain,    ///< Digits alone, as the doubling popups show it.
    };

    /// Fills the first views and switches the rest off.
    static void ShowAll(const std::vector<engine::Ref<PrizeView>>& views,
                        std::span<const Prize> prizes, Figures figures = Figures::Grouped);

    void SetData(const Prize& prize, Figures figures = Figures::Grouped);

private:
    ui::Image rewardImage;
    ui::Text amountText;
    ui::Text nameText;

    SCENE_FIELDS(rewardImage, amountText, nameText)
};

/// Adds a prize to the profile and shows that on the top bar. It does not save.
void PayBeforeTopBar(const Prize& prize);

}  // namespace menu
