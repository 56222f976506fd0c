/*
 * Works out what moving one part of a car to another stage would change, as rows of names and
 * figures plus the engine output for the curve. StagePreview::Of gets a moved car from the
 * workshop, lists the affected values with ValuesUpTo and turns each into a row. Both row builders
 * read cars through Displayed, so labels, units and figures come from one conversion.
 */
#include "upgrades/model/stage_preview.h"

#include <algorithm>

#include "base/log.h"
#include "base/number_format.h"
#include "cars/model/owned/workshop.h"
#include "cars/model/values/get_car_values.h"

namespace upgrades {
namespace {

using cars::BoughtCar;
using cars::DisplayedValue;
using cars::ValueType;

DisplayedValue Displayed(const BoughtCar& car, ValueType type)
{
    const cars::CarValue value = type == ValueType::Torque
                                     ? cars::CarValue{car.CalculateTorque(), ""}
                                     : car.GetCarValue(type);
    return cars::GetCarValues::GetValue(value.number, value.text, type);
}

std::string NameOf(const DisplayedValue& shown)
{
    return shown.unit.empty() ? shown.label + ":"
                              : fmt::format("{} ({}):", shown.label, shown.unit);
}

std::string TextOf(const DisplayedValue& shown)
{
    // kNoNumber marks a value that has only words, so its text stands in for the figure.
    return shown.value == cars::kNoNumber ? shown.text : base::FormatGeneral(shown.value);
}

PartaInfoData CalculateEquippedStageValues(const BoughtCar& car, ValueType type)
{
    const DisplayedValue now = Displayed(car, type);
    if (std::string text = TextOf(now); !text.empty()) {
        return {.valueName = NameOf(now), .currentValue = std::move(text)};
    }
    base::log::Error("Masina: {}\n\nMotor echipat: {}, Index: {}\n\nValue type: {}", car.carName,
                     car.GetEngineType(), car.equippedEngine, type);
    return {.valueName = "-"};
}

PartaInfoData ConstructInofData(const BoughtCar& car, const BoughtCar& moved, ValueType type,
                                bool isGoodUpgrade)
{
    const DisplayedValue now = Displayed(car, type);
    const DisplayedValue next = Displayed(moved, type);
    const auto text = [type](const DisplayedValue& shown) {
        constexpr int kShiftDecimals = 3;
        // Shift times get a fixed three decimals, so a change from 0.25 to 0.245 reads as 0.250
        // and 0.245.
        return type == ValueType::Shift_Duration ? base::FormatFixed(shown.value, kShiftDecimals)
                                                 : TextOf(shown);
    };
    // Two values without a figure both carry kNoNumber, so equality alone would call them
    // unchanged.
    const bool sameNumber = now.value != cars::kNoNumber && now.value == next.value;
    // More revs at the same power mean less torque, so that row goes by its figures.
    return {.valueName = NameOf(now),
            .newValue = text(next),
            .currentValue = text(now),
            .isGoodUpgrade = type == ValueType::Torque ? now.value < next.value : isGoodUpgrade,
            .noArrowUpgrade = type == ValueType::Gearbox_Swap || sameNumber};
}

/// Every value that the stages up to this one change, and the torque if they end on the engine's.
std::vector<ValueType> ValuesUpTo(const std::vector<cars::PartStageData>& stages, int stage)
{
    std::vector<ValueType> types;
    for (const cars::StageData& change : cars::CompleteStage(stages, stage).stageDatas) {
        types.push_back(change.valueType);
    }
    // Only the last entry is looked at: Power or RPM there brings a Torque row after it. The empty
    // check comes first because back() needs an element.
    if (!types.empty() && (types.back() == ValueType::Power || types.back() == ValueType::RPM)) {
        types.push_back(ValueType::Torque);
    }
    return types;
}

}  // namespace

EngineOutput EngineOutput::Of(const BoughtCar& car)
{
    // The gain is a factor: 200 kW with a gain of 1.25 gives 250 kW. The revs pass unchanged.
    return {car.GetEngine().power * car.GetEquippedPowerGain(), car.GetEngine().rpm};
}

StagePreview StagePreview::Of(BoughtCar& car, cars::CarComponentType group, cars::PartType part,
                              int stage)
{
    const cars::Workshop workshop(car);
    const auto& stages = workshop.GetParts(group).at(part);
    const int equipped = car.GetPartStageData(group, part).equippedStage;
    const BoughtCar moved = workshop.Preview(group, part, stage);

    StagePreview preview{.stageName = stages.at(stage).stageName,
                         .output = EngineOutput::Of(moved)};
    // Going down must also list what is lost. With stage 3 equipped and stage 1 previewed, the
    // values are those up to stage 3; counting to stage 1 alone would miss what only stages 2 and
    // 3 change.
    for (const ValueType type : ValuesUpTo(stages, std::max(stage, equipped))) {
        preview.rows.push_back(stage == equipped
                                   ? CalculateEquippedStageValues(car, type)
                                   : ConstructInofData(car, moved, type, stage > equipped));
    }
    return preview;
}

}  // namespace upgrades
