#pragma once

#include <vector>

#include "core/popups/base_brask_popup.h"
#include "engine/ui/image.h"

namespace menu {

/// The choice between taking the cars won so far (back) and racing on for more (the action).
class SpecialEventsClaimCarPopup : public core::BaseBraskPopup {
public:
    void SetData(const std::vector<ui::Sprite>& carSprites);
    void OnBackButtonClicked() override;

private:
    void OnActionButtonClicked() override;

    ui::Text infoText;

    SCENE_FIELDS(infoText)
};

/// Hands over all three cars of a special event; its action goes on to the owned cars.
class SpecialEventsWonAllCarsPopup : public core::BaseBraskPopup {
public:
    void SetData(const std::vector<ui::Sprite>& sprites);
    void OnBackButtonClicked() override;

private:
    void OnActionButtonClicked() override;
};

}  // namespace menu
