#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/record.h"
#include "cars/model/definition/engine_systems.h"
#include "cars/model/owned/bought_parts.h"
#include "cars/model/types/car_component_type.h"
#include "cars/model/types/value_type.h"

namespace cars {

/// A forced-induction or nitro system that a courier is bringing.
struct OrderComponent {
    std::string finishOrderTime;  ///< UTC ticks, in decimal.
    CarComponentType type{};

    RECORD_FIELDS(finishOrderTime, type)
};

/// One engine of an owned car. Its systems, parts and orders travel with it.
struct BoughtCarEngines {
    float damage = 0;  ///< The condition that is left, from 0 to `durability`.
    int enginePoints = 0;
    float power = 0;  ///< kW, before forced induction and nitro.
    float rpm = 0;    ///< Rev limiter.
    float durability = 0;
    float inertia = 0;  ///< kg m^2.
    float size = 0;     ///< Litres.
    int cylindres = 0;
    CarComponentType engineType{};
    CarComponentType engineName{};  ///< StockEngine, or the code of a swap engine.
    CarComponentType equippedEngineSystem{};
    CarComponentType equippedEngineNitro{};
    std::optional<std::vector<OrderComponent>> orderComponents;  ///< Absent until the first order.
    base::OrderedMap<CarComponentType, EngineSystem> engineSystem;
    base::OrderedMap<CarComponentType, EngineNitro> engineNitro;
    base::OrderedMap<CarComponentType, BoughtPartMap> engineParts;

    /// 1 without forced induction.
    float GetSystemPowerGain() const;
    float GetEquippedPowerGain() const { return GetSystemPowerGain(); }
    /// 1 without nitro.
    float GetNitroPowerCoefficient() const;
    /// There must be one equipped.
    const EngineSystem& GetEquipEngineSystem() const;
    CarComponentType GetEquippEngineSystem() const { return equippedEngineSystem; }
    CarComponentType GetEquippedEngineNitro() const { return equippedEngineNitro; }
    bool CheckIfEngineSystemExist(CarComponentType type) const;
    bool CheckIfEngineNitroExist(CarComponentType type) const;
    bool CheckIfEngineSystemIsBought(CarComponentType type) const;
    bool CheckIfEngineNitroIsBought(CarComponentType type) const;
    /// Equips an owned system. The stages of a system's parts count as points while it is fitted.
    void EquipEngineSystem(CarComponentType type);
    void EquipEngineNitro(CarComponentType type);

    BoughtParts GetPartStageData(CarComponentType type, PartType partType) const;
    /// Fits a stage and sets one value to the given figure.
    void UpdateValues(CarComponentType type, PartType partType, ValueType valueType, int stage,
                      float valueFloat, bool bought);
    /// Buys and fits a stage and moves one value by the given step.
    void UpdateValuesForMechanic(CarComponentType type, PartType partType, ValueType valueType,
                                 int stage, float step);

    void AdOrderComponent(CarComponentType type, std::string date);
    /// The first order of that type, or null.
    OrderComponent* GetOrderComponent(CarComponentType type);
    const OrderComponent* GetOrderComponent(CarComponentType type) const;
    /// Stays true after the last delivery.
    bool HaveOrders() const { return orderComponents.has_value(); }
    /// Delivers an order from whichever of the two records fits its type. The system is equipped
    /// only if none of its kind is.
    void RemoveOrderComponent(CarComponentType type, const std::optional<EngineNitro>& nitro,
                              const std::optional<EngineSystem>& system);

    /// Equips a blank system, for the opponent builder to fill.
    void AdEngineSystemForOpponent(CarComponentType type);
    /// Equips the nitro that suits the engine, a blank one if it owns none.
    EngineNitro& GetEngineNitroForOpponentValues();
    void UpdateEngineSystemForOpponent(float powerGain, float spoolUpTime);
    void UpdateEngineNitroForOpponent(float powerCoefficient, float charge, float flow);
    void AdNitroForTutorial();

    RECORD_FIELDS(damage, enginePoints, power, rpm, durability, inertia, size, cylindres,
                  engineType, engineName, equippedEngineSystem, equippedEngineNitro,
                  orderComponents, engineSystem, engineNitro, engineParts)
};

}  // namespace cars
