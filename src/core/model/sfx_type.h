#pragma once

#include "base/enum_names.h"

namespace core {

/// The interface sounds; each is the file "sounds/Effects/<name>".
NAMED_ENUM(SFXType, None, ClickNormal, ClickCancel, ClickBuy, OpenPopup, ClosePopup, OpenLootbox,
           ClickInstall, ClickRace = 9, Error, Sell, Shift, RaceLose, RaceWin);

}  // namespace core
