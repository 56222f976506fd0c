#pragma once

#include <vector>

#include "core/popups/base_brask_popup.h"
#include "menu/model/prize.h"

namespace menu {

class PrizeView;

/// Shows prizes that have just been paid, and pays them once more for a rewarded ad.
class DoubleAdOfferPopup : public core::BaseBraskPopup {
public:
    void SetData(std::vector<Prize> paid);

private:
    void OnActionButtonClicked() override;
    void OnCompleteWatchAd();

    std::vector<engine::Ref<PrizeView>> normalRewards;
    std::vector<engine::Ref<PrizeView>> doubleRewards;
    std::vector<Prize> rewards;

    SCENE_FIELDS(normalRewards, doubleRewards)
};

/// The same for one prize that was paid in silence: the top bar catches up when the popup closes.
class DoubleWithAdPopup : public DoubleAdOfferPopup {
public:
    static void Offer(const Prize& paid);

    void OnBackButtonClicked() override;
};

}  // namespace menu
