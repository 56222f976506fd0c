#pragma once

#include "core/cards/top_bar.h"

namespace upgrades {

/// The shop's top bar. Its back button steps back through the screens and at last to the hub.
class UpgradeTopbar : public core::TopBar {
public:
    using TopBar::Show;

    void Show() override;
    void Init() override;
    void OnBackButtonClicked() override;

    /// Rewrites the whole summary of the car.
    void UpdateTopBar() { carInfoHolder->SetPlayerData(false); }
    /// Rewrites its figures, with a pulse.
    void UpdatePowerPerTone() { carInfoHolder->UpdateCarInfo(true); }
};

}  // namespace upgrades
