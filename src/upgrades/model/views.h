#pragma once

#include "core/model/view_names.h"

/// The screens and popups of upgrades, tuning, paint, engine swaps, orders and mechanics.
/// Each has the number that profiles store (core/model/view_names.h).
// clang-format off
#define UPGRADES_VIEWS(View) \
    View(Select_Upgrade_Category, 19) \
    View(Select_Upgrade_Sub_Category, 20) \
    View(Parts_Screen, 21) \
    View(Select_Tune_Category, 34) \
    View(Tune_Gearbox, 35) \
    View(Tune_Suspension, 36) \
    View(Tune_Differential, 37) \
    View(Select_Paint_Category, 38) \
    View(Paint_Body, 39) \
    View(ColorPicker, 40) \
    View(Unlock_Design, 41) \
    View(Paint_Brakes, 42) \
    View(Paint_Wheels, 43) \
    View(Wind_Screen, 44) \
    View(PlateNumber_Screen, 45) \
    View(Paint_Trim, 46) \
    View(Paint_Nitro, 47) \
    View(Paint_LightTrail, 48) \
    View(Paint_Lights, 49) \
    View(Paint_Neon, 50) \
    View(Paint_WheelParticle, 51) \
    View(OrderPartPopup, 80) \
    View(EngineSwapScreen, 108) \
    View(SellEnginePopup, 110) \
    View(InstallEngineSwapPopup, 111) \
    View(SellEngineFromUpgradePopup, 119) \
    View(UpgradeCourier, 129) \
    View(UnlockTune, 130) \
    View(EngineInfoPopup, 140) \
    View(HireMechanicPopup, 146) \
    View(HireMechanicScreen, 147)
// clang-format on

namespace upgrades::views {

DECLARE_VIEWS(UPGRADES_VIEWS);

}  // namespace upgrades::views
