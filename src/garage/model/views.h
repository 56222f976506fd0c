#pragma once

#include "core/model/view_names.h"

/// The garage's screens and popups: the dealer, the car park, fuel, repairs and the inventory.
/// Each has the number that profiles store (core/model/view_names.h).
// clang-format off
#define GARAGE_VIEWS(View) \
    View(Select_Car_Category, 5) \
    View(Showroom_Cars_Presentation, 10) \
    View(Buy_Car_Popup, 15) \
    View(Dyno, 33) \
    View(CarsPresentation, 61) \
    View(SellCarPopup, 62) \
    View(RefillMain, 76) \
    View(RefillTimer, 77) \
    View(Parking, 78) \
    View(ParkingSellCar, 79) \
    View(InventoryMain, 85) \
    View(InventoryLootBox, 86) \
    View(InventoryBlueprints, 89) \
    View(TestDrivePopup, 95) \
    View(InventoryResources, 96) \
    View(InventoryEngines, 109) \
    View(CarDamage, 118) \
    View(StartEngineScreen, 162) \
    View(ChooseCarTutorialScreen, 164)
// clang-format on

namespace garage::views {

DECLARE_VIEWS(GARAGE_VIEWS);

}  // namespace garage::views
