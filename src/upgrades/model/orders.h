#pragma once

#include <cstdint>
#include <string>

#include "base/enum_names.h"
#include "cars/model/definition/engine_systems.h"
#include "cars/model/types/car_component_type.h"

namespace cars {
struct BoughtCar;
struct CarDefinition;
struct EngineSwap;
}  // namespace cars

namespace core {
enum class CourierType : std::int32_t;
enum class PlayerTeamNames : std::int32_t;
}  // namespace core

// Forced induction and nitro are ordered for an engine, and arrive some time later. Whatever takes
// a car acts on its fitted engine; nothing here charges or saves.

namespace upgrades {

/// Where a group stands: `Normal` for one that is not ordered, `Order` while it is on its way,
/// `Install` when it is owned but another of its kind is equipped.
NAMED_ENUM(UpgradeMainButtonStatsType, Normal, Order, Installed, Install, PlaceOrder);

/// The price of the courier that halves delivery times, in Duzir Eridi.
inline constexpr float kCourierPrice = 250;

constexpr bool IsOrdered(cars::CarComponentType type)
{
    return cars::IsForcedInduction(type) || cars::IsNitro(type);
}

/// What a courier would bring: one of the two, or neither.
struct Parcel {
    std::optional<cars::EngineNitro> nitro;
    std::optional<cars::EngineSystem> system;

    /// The model's system or, where it has none, that of the fitted swap engine, if any.
    static Parcel For(const cars::CarDefinition& model, const cars::EngineSwap* swap,
                      cars::CarComponentType type);
    bool IsEmpty() const { return !nitro && !system; }
};

/// Whether the engine has the group; for a system, whether there is also one to deliver.
bool IsOnOffer(const cars::BoughtCar& car, cars::CarComponentType type);
UpgradeMainButtonStatsType StateOf(const cars::BoughtCar& car, cars::CarComponentType type);

/// In Zeda Rezaz, before any reduction.
float OrderPrice(const cars::BoughtCar& car, cars::CarComponentType type);
/// The Platinum Panthers pay less.
float OrderPriceForTeam(float price, core::PlayerTeamNames team);
float DeliveryMinutes(float minutes, core::CourierType courier);
/// "01h:30m:00s", or "Instant".
std::string DeliveryTimeText(float minutes);

/// False, with nothing changed, unless the system is on offer and neither owned nor on its way.
bool PlaceOrder(cars::BoughtCar& car, cars::CarComponentType type, float minutes);
/// Of the pending order; 0 or less when it is due or there is none.
double MinutesToDelivery(const cars::BoughtCar& car, cars::CarComponentType type);
/// The reward of an ad: brings the pending order forward, if there still is one.
void SkipOrderTime(cars::BoughtCar& car, cars::CarComponentType type);
/// Hands the system over, due or not. It is equipped only if none of its kind is.
void DeliverOrder(cars::BoughtCar& car, cars::CarComponentType type);
/// Switches to a system that the engine owns; false for anything else.
bool EquipSystem(cars::BoughtCar& car, cars::CarComponentType type);

}  // namespace upgrades
