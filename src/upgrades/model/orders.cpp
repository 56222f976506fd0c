/*
 * Follows a forced induction or nitro system from offer to delivery and equipping. StateOf tells
 * which step a group is at, and PlaceOrder relies on it to turn away systems that are owned or
 * already on their way. An order holds only its finish time, so what it brings is looked up by
 * ParcelFor at delivery. The caller compares the time left and calls DeliverOrder, as no function
 * here delivers by itself.
 */
#include "upgrades/model/orders.h"

#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/definition/engine_swap.h"
#include "cars/model/values/calculator_percentage.h"
#include "core/model/courier_type.h"
#include "core/model/stored_time.h"
#include "core/model/team_names.h"
#include "upgrades/model/part_component_data.h"

namespace upgrades {
namespace {

using cars::BoughtCar;
using cars::CarComponentType;

constexpr double kSecondsPerMinute = 60;
constexpr float kTeamReductionPercent = 5;
constexpr std::chrono::hours kAdSkip{3};

Parcel ParcelFor(const BoughtCar& car, CarComponentType type)
{
    const CarComponentType code = car.GetEngineName();
    // The swap is passed only when the fitted engine has a swap engine's code; otherwise null
    // leaves the model's own systems as the sole source.
    return Parcel::For(cars::LoadCarDefinition(car.carName),
                       cars::IsEngineCode(code) ? &cars::LoadEngineSwap(code) : nullptr, type);
}

bool Owns(const BoughtCar& car, CarComponentType type)
{
    // Systems and nitro are recorded separately, so both records are asked and the type may be of
    // either kind.
    return car.CheckIfEngineSystemIsBought(type) || car.CheckIfEngineNitroIsBought(type);
}

}  // namespace

Parcel Parcel::For(const cars::CarDefinition& model, const cars::EngineSwap* swap,
                   CarComponentType type)
{
    const Parcel own{model.GetEngineNitro(type), model.GetEngineSystem(type)};
    // The swap engine is consulted only if the model has nothing of this type, so the model's own
    // version wins when both have one.
    if (!own.IsEmpty() || !swap) return own;
    return {cars::FindSystem(swap->engineNitros, type),
            cars::FindSystem(swap->engineSystems, type)};
}

bool IsOnOffer(const BoughtCar& car, CarComponentType type)
{
    if (!car.CheckIfEngineComponentExist(type)) return false;
    // An owned system stays on offer even if there is no parcel for it, so that it can still be
    // equipped.
    return !IsOrdered(type) || Owns(car, type) || !ParcelFor(car, type).IsEmpty();
}

UpgradeMainButtonStatsType StateOf(const BoughtCar& car, CarComponentType type)
{
    using State = UpgradeMainButtonStatsType;
    if (!IsOrdered(type)) return State::Normal;
    // A pending order is looked for before ownership, so a group on its way reads as Order
    // whatever else is recorded.
    if (car.GetOrderComponent(type)) return State::Order;
    if (!Owns(car, type)) return State::PlaceOrder;
    const bool equipped =
        car.GetEquipedEngineSystem() == type || car.GetEquipedEngineNitro() == type;
    return equipped ? State::Installed : State::Install;
}

float OrderPrice(const BoughtCar& car, CarComponentType type)
{
    return cars::CalculatorPercentage::GetNewValue(
        static_cast<float>(cars::LoadCarDefinition(car.carName).coinsPrice),
        PartComponentData::Get().GetOrderData(type).percent);
}

float OrderPriceForTeam(float price, core::PlayerTeamNames team)
{
    if (team != core::PlayerTeamNames::PlatinumPanthers) return price;
    return cars::CalculatorPercentage::Reduced(price, kTeamReductionPercent);
}

float DeliveryMinutes(float minutes, core::CourierType courier)
{
    // CourierTwo delivers at once and CourierOne in half the time, so 90 minutes become 0 or 45.
    if (courier == core::CourierType::CourierTwo) return 0;
    return courier == core::CourierType::CourierOne ? minutes / 2 : minutes;
}

std::string DeliveryTimeText(float minutes)
{
    if (minutes == 0) return "Instant";
    const base::SpanParts span = base::PartsOf(base::FromSeconds(minutes * kSecondsPerMinute));
    // Days are folded into the hours, which may pass 24: 2190 minutes are 1 day, 12 hours and 30
    // minutes, shown as "36h:30m:00s".
    return fmt::format("{:02}h:{:02}m:{:02}s", span.days * 24 + span.hours, span.minutes,
                       span.seconds);
}

bool PlaceOrder(BoughtCar& car, CarComponentType type, float minutes)
{
    if (!IsOnOffer(car, type) || StateOf(car, type) != UpgradeMainButtonStatsType::PlaceOrder) {
        return false;
    }
    // An order of 0 minutes is still entered, due at once, and has to be delivered like the
    // others.
    car.AdOrderComponent(type, core::TicksFromNow(base::FromSeconds(minutes * kSecondsPerMinute)));
    return true;
}

double MinutesToDelivery(const BoughtCar& car, CarComponentType type)
{
    const cars::OrderComponent* order = car.GetOrderComponent(type);
    return order ? core::SecondsUntil(order->finishOrderTime) / kSecondsPerMinute : 0;
}

void SkipOrderTime(BoughtCar& car, CarComponentType type)
{
    cars::OrderComponent* order = car.GetOrderComponent(type);
    if (!order) return;
    // A finish time that can't be read is left alone. The new time may lie in the past: with two
    // hours left, the order becomes one hour overdue.
    if (const auto finish = base::DateTime::FromTicksText(order->finishOrderTime)) {
        order->finishOrderTime = (*finish - kAdSkip).TicksText();
    }
}

void DeliverOrder(BoughtCar& car, CarComponentType type)
{
    const Parcel parcel = ParcelFor(car, type);
    // Both halves are handed over; the one that doesn't apply is empty.
    car.RemoveOrderComponent(type, parcel.nitro, parcel.system);
}

bool EquipSystem(BoughtCar& car, CarComponentType type)
{
    if (!Owns(car, type)) return false;
    cars::IsNitro(type) ? car.EquipEngineNitro(type) : car.EquipEngineSystem(type);
    return true;
}

}  // namespace upgrades
