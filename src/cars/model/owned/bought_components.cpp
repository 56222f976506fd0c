/*
 * Records which stage of a part is fitted and changes the car value that goes with it, for the
 * gearbox, brakes, suspension, differential, tyres and body. An update marks the stage in the
 * component's part map and then writes the value, so the two must change together. The suspension
 * code also copies spring values from the default tune, either into the current tune or into the
 * component's own fields.
 */
#include "cars/model/owned/bought_components.h"

#include <algorithm>

#include "cars/model/values/value_fields.h"

namespace cars {
namespace {

constexpr int kTopSuspensionStage = 3;
constexpr int kTopSuspensionArmsStage = 4;

}  // namespace

// Both checks run before the first write, so a false return leaves the gearbox as it was.
bool BoughtGearbox::UpdateValues(PartType partType, ValueType valueType, int stage,
                                 float valueFloat, const std::string& valueString, bool bought,
                                 const GearingProfile* gearingProfile)
{
    const bool addsGearSet = valueType == ValueType::Gearbox_Swap && bought;
    if (!gearboxParts.contains(partType) || (addsGearSet && !gearingProfile)) return false;

    gearboxParts.at(partType).Equip(stage, bought);
    if (valueType != ValueType::Gearbox_Swap) {
        SetField(*this, valueType, valueFloat);
        return true;
    }
    // A swap stores a name and an index instead of a number. After stage 2 is fitted,
    // GetGearboxSwap reads gearboxSwaps at index 2.
    swap = valueString;
    equippedGearbox = stage;
    // Only a purchase appends a set, so refitting an owned one leaves the list alone. The new set
    // goes to the end, which matches its stage only if the sets are bought in stage order.
    if (addsGearSet) gearboxSwaps.push_back({.gears = gearingProfile->gears});
    return true;
}

void BoughtGearbox::UpdateValuesForMechanic(PartType partType, ValueType valueType, int stage,
                                            float step)
{
    gearboxParts.at(partType).Equip(stage, true);
    StepField(*this, valueType, step);
}

void BoughtBrakes::UpdateValues(PartType partType, int stage, float valueFloat, bool bought)
{
    brakeParts.at(partType).Equip(stage, bought);
    brakeTorque = valueFloat;
}

void BoughtSuspension::UpdateValues(PartType partType, ValueType valueType, int stage,
                                    float valueFloat, bool bought)
{
    suspensionParts.at(partType).Equip(stage, bought);
    SetField(*this, valueType, valueFloat);
}

// The stage must equal the top exactly: 4 for the arms and 3 for the other parts. An empty part
// map also passes, as all_of holds over nothing.
bool BoughtSuspension::IsMaxUpgrade() const
{
    return std::ranges::all_of(suspensionParts, [](const auto& entry) {
        const bool isArms = entry.first == PartType::Suspension_Arms;
        return entry.second.equippedStage ==
               (isArms ? kTopSuspensionArmsStage : kTopSuspensionStage);
    });
}

void BoughtSuspension::ResetSuspensionOnUpgrade()
{
    for (const ValueType type : kSpringValues) {
        suspensionTune.ChangeValue(type, suspensionTuneDefault.GetValue(type));
    }
}

// Writes to the component's own fields, not to the tune, and fits no stage, so the result of
// IsMaxUpgrade stays the same.
void BoughtSuspension::MakeMaxUpgradeForAI()
{
    for (const ValueType type : kSpringValues) {
        SetField(*this, type, suspensionTuneDefault.GetValue(type));
    }
}

void BoughtDifferential::UpdateValues(PartType partType, ValueType valueType, int stage,
                                      float valueFloat, const std::string& valueString, bool bought)
{
    differentialParts.at(partType).Equip(stage, bought);
    // The text is taken only for these two value types, while the number below is passed on for
    // every type.
    if (valueType == ValueType::Drivetrain_Swap) drivetrain = valueString;
    if (valueType == ValueType::Differential) differential = valueString;
    SetField(*this, valueType, valueFloat);
}

void BoughtTires::UpdateValues(PartType partType, ValueType valueType, int stage, float valueFloat,
                               bool bought)
{
    tireParts.at(partType).Equip(stage, bought);
    SetField(*this, valueType, valueFloat);
}

void BoughtTires::UpdateValuesForMechanic(PartType partType, ValueType valueType, int stage,
                                          float step)
{
    tireParts.at(partType).Equip(stage, true);
    StepField(*this, valueType, step);
}

void BoughtChassis::UpdateValues(PartType partType, ValueType valueType, int stage,
                                 float valueFloat, bool bought)
{
    chassisParts.at(partType).Equip(stage, bought);
    SetField(*this, valueType, valueFloat);
}

void BoughtChassis::UpdateValuesForMechanic(PartType partType, ValueType valueType, int stage,
                                            float step)
{
    chassisParts.at(partType).Equip(stage, true);
    StepField(*this, valueType, step);
}

}  // namespace cars
