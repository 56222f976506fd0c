#pragma once

#include <vector>

#include "core/popups/base_brask_popup.h"

namespace menu {

class PrizeView;

/// Celebrates a won championship.
class WinnerTournamentPopup : public core::BaseBraskPopup {
public:
    /// Draws the three prizes, grants and saves them, and shows them.
    void SetData();

private:
    void OnActionButtonClicked() override { OnBackButtonClicked(); }

    std::vector<engine::Ref<PrizeView>> prizeViews;

    SCENE_FIELDS(prizeViews)
};

}  // namespace menu
