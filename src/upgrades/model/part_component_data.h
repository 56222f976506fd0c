#pragma once

#include <map>
#include <string>

#include "cars/model/types/car_component_type.h"

namespace cars {
struct BoughtCarEngines;
}

namespace upgrades {

/// What a button or a prize shows of a group or an engine; `None` and empty for an unknown one.
struct ComponentDisplay {
    cars::CarComponentType type = cars::CarComponentType::None;
    std::string sprite;
    std::string description;
    std::string title;
};

/// The terms on which a system is ordered, before couriers and reductions.
struct OrderData {
    int timeToWait = 0;  ///< Minutes.
    float percent = 1;   ///< Of the model's price in Zeda Rezaz.
};

/// The picture, title and description of every group of parts and every swap engine.
class PartComponentData {
public:
    using Type = cars::CarComponentType;

    struct Helper {
        std::string sprite;
        std::string title;
        std::string description;
        bool withOrder = false;
        int timeToWait = 0;
        float percent = 0;
    };

    static const PartComponentData& Get();

    ComponentDisplay ComponentData(Type type) const;
    /// `Engine` stands for the engine that is fitted to the equipped car.
    ComponentDisplay ComponentDataWithoutDescription(Type type) const;
    std::string GetSprite(Type type) const { return ComponentData(type).sprite; }
    std::string GetTitle(Type type) const { return ComponentData(type).title; }
    OrderData GetOrderData(Type type) const;

    /// A random swap engine.
    ComponentDisplay GetDataForWheel() const;
    ComponentDisplay GetDataForWheel(Type engineName) const { return ComponentData(engineName); }

private:
    PartComponentData();

    std::map<Type, Helper> data;
};

/// The entry that stands for an owned engine: its code, or for a stock engine its kind.
cars::CarComponentType ShownEngineType(const cars::BoughtCarEngines& engine);

}  // namespace upgrades
