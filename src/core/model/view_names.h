#pragma once

#include <cstdint>
#include <string_view>

#include "base/enum_names.h"

/// Declares the views of a folder as constants, from a list of `View(Name, number)`:
///
///     #define PIT_VIEWS(View) View(PitStop, 168) View(PitLane, 169)
///     namespace pit::views { DECLARE_VIEWS(PIT_VIEWS); }
#define DECLARE_VIEWS(List) List(DECLARE_VIEW_CONSTANT) static_assert(true)
#define DECLARE_VIEW_CONSTANT(name, number) inline constexpr ::core::ViewNameType name{number};

namespace core {

/// A screen or popup. Each game folder declares its own, in `FOLDER/model/views.h` as constants of
/// `FOLDER::views` (`garage::views::Dyno`), so that a new one recompiles only the files that name
/// that folder's views. Profiles store the numbers: a view keeps its number for good, a new one
/// takes the one after the highest in use, and a retired one is never given again.
/// view_names.cpp alone knows them all, for their names.
enum class ViewNameType : std::int32_t;

/// Every view as `Name = number`, which makes ViewNameType a named enumeration (view_names.cpp).
std::string_view EnumDeclaration(ViewNameType);

namespace views {

/// No view.
inline constexpr ViewNameType None{};

}  // namespace views

/// The group of a view. `None` marks a plain object, shown by switching it on.
NAMED_ENUM(ViewCategoryType, None, Race, Showroom, Shared, Upgrade, Main, Tune, Paint,
           SinglePlayerQuickRace, TopBarSubViews, SinglePlayerLadder, RaceSeries, PinkSlip,
           ChangeCar, Popup, ChampionsSinglePlayer, Refill, Inventory, SpecialEvents, Career,
           Multiplayer, QuickRaceMp, Social);

}  // namespace core
