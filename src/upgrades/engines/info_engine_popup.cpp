/*
 * Presents an engine's facts as lines of text with a name and a picture. Both overloads of SetData
 * meet in the one that takes an engine: a code is first turned into a new engine, and an owned
 * engine goes in directly. The popup is shown last, once its contents are in place.
 */
#include "upgrades/engines/info_engine_popup.h"

#include <array>

#include "base/number_format.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/engine_swap.h"
#include "cars/model/values/get_car_values.h"
#include "upgrades/model/part_component_data.h"

namespace upgrades {

REGISTER_COMPONENT(InfoEnginePopup);

using cars::CarComponentType;

namespace {

std::string WithUnit(float value, cars::ValueType type)
{
    // The value is converted for display together with its unit, so a raw number should not be
    // paired with this unit.
    const cars::DisplayedValue shown = cars::GetCarValues::GetValue(value, "", type);
    return fmt::format("{} {}", base::FormatGeneral(shown.value), shown.unit);
}

}  // namespace

void InfoEnginePopup::SetData(CarComponentType type)
{
    // Only engine codes can be loaded as a swap; another type skips the filling and just shows the
    // popup.
    cars::IsEngineCode(type) ? SetData(cars::LoadEngineSwap(type).CreateEngine()) : Show();
}

void InfoEnginePopup::SetData(const cars::BoughtCarEngines& engine)
{
    // None stands for an engine without a fitted system, which is worded as "Natural Aspiration"
    // below instead of by its enum name.
    const CarComponentType induction = engine.equippedEngineSystem;
    const std::array lines{"Size: " + WithUnit(engine.size, cars::ValueType::EngineSize),
                           fmt::format("Cylinders: {}", engine.cylindres),
                           fmt::format("Induction: {}", induction == CarComponentType::None
                                                            ? "Natural Aspiration"
                                                            : base::EnumName(induction)),
                           fmt::format("Fuel: {}", ConvertEngineType(engine.engineType)),
                           "Power: " + WithUnit(engine.power, cars::ValueType::Power),
                           "RPM: " + base::FormatGeneral(engine.rpm),
                           "Inertia: " + base::FormatGeneral(engine.inertia)};
    // Lines and texts are matched by position, and at() throws when the scene supplies too few
    // texts.
    for (std::size_t line = 0; line < lines.size(); ++line)
        infoTexts.at(line).SetText(lines[line]);

    questionText.SetText(fmt::format("{} INFO", engine.engineName));
    engineImage.SetSprite(PartComponentData::Get().GetSprite(ShownEngineType(engine)));
    Show();
}

std::string_view InfoEnginePopup::ConvertEngineType(CarComponentType engineType)
{
    switch (engineType) {
        case CarComponentType::ElectricEngine:
            return "Electric";
        case CarComponentType::DieselEgnie:
            return "Diesel";
        case CarComponentType::GasolineEngine:
            return "Gasoline";
        // Other types yield an empty string rather than an error.
        default:
            return "";
    }
}

}  // namespace upgrades
