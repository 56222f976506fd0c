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
    /// Fills the first views and switches the rest off.
    static void ShowAll(const std::vector<engine::Ref<PrizeView>>& views,
                        std::span<const Prize> prizes);

    void SetData(const Prize& prize);

private:
    ui::Image rewardImage;
    ui::Text amountText;
    ui::Text nameText;

    SCENE_FIELDS(rewardImage, amountText, nameText)
};

/// Adds a prize to the profile and shows that on the top bar. It does not save.
void PayBeforeTopBar(const Prize& prize);

}  // namespace menu
