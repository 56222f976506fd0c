/*
 * Keeps the player's cars by VIN and puts one flat set of calls over them. Calls that take a VIN
 * find their car through GetCar; those about the equipped car go through the private Car() or
 * Design(), which look equippedCar up anew each time. Switching the equipped car is therefore a
 * matter of changing that one string, and it must name a key of the map before such a call. Much
 * of the work is forwarded to BoughtCar, whose own rules then apply.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/ordered_map.h"
#include "base/record.h"
#include "cars/model/owned/bought_car.h"

namespace core {

// This declaration is enough to store and pass values. Code that names an enumerator needs
// core/model/fuel_type.h, as cars.cpp does for FuellType::Normal.
enum class FuellType : std::int32_t;

// A copy of a car's three fuel fields, so later changes to the car do not reach it. GetFuellData
// fills it by position, so the order of the fields matters.
struct FuellData {
    int fuellAmount = 0;
    FuellType fuellType{};
    std::string nextRefillDate;
};

/// What a top bar or a card shows of a car.
struct CarSummary {
    // GetCarDataForTopbar fills the summary with designated initialisers, which must follow the
    // order of declaration: whoever moves a field here has to move its line there.
    cars::CarName carName{};
    cars::CarType carClass{};  ///< By its points, which upgrades raise.
    int points = 0;
    float power = 0;   ///< With forced induction and nitro (kW).
    float weight = 0;  ///< kg.
    int fuellAmount = 0;
};

/// The player's cars. Asking for a car that is not owned is a mistake of the caller, and throws.
struct Cars {
    using Component = cars::CarComponentType;

    // It has to be a key of `cars` whenever the equipped car is asked for; while it is empty or
    // names a car that is gone, those calls throw.
    std::string equippedCar;  ///< Its VIN.
    /// By VIN, oldest first. Adding or removing a car moves the others.
    base::OrderedMap<std::string, cars::BoughtCar> cars;

    int Count() const { return static_cast<int>(cars.size()); }

    /// The stored class of the most powerful car; of two equals, the older one's.
    cars::CarType GetStrongestCar() const;

    // A car by its VIN.

    cars::BoughtCar& GetCar(const std::string& carVIN) { return cars.at(carVIN); }
    // A reference from either overload lasts until a car is added or removed, since that moves the
    // others. Fetch it again afterwards.
    const cars::BoughtCar& GetCar(const std::string& carVIN) const { return cars.at(carVIN); }
    int GetFuellAmount(const std::string& carVIN) const { return GetCar(carVIN).fuellAmount; }
    void ChangeFuellAmount(const std::string& carVIN, int amount, bool reduce)
    {
        GetCar(carVIN).ChangeFuellAmount(amount, reduce);
    }
    FuellType GetFuellType(const std::string& carVIN) const { return GetCar(carVIN).fuellType; }
    // Changes the type alone: the amount and the refill date keep their values and have setters of
    // their own.
    void SetFuellType(const std::string& carVIN, FuellType type)
    {
        GetCar(carVIN).fuellType = type;
    }
    // The text is stored as given, without being parsed.
    void SetNextReFillDate(const std::string& carVIN, const std::string& date)
    {
        GetCar(carVIN).nextRefillDate = date;
    }
    FuellData GetFuellData(const std::string& carVIN) const;
    /// Whether the tank is filling by itself, which only normal fuel does.
    bool CheckFuellForTimer(const std::string& carVIN) const;
    // Based on the car's value now, whereas GetBoughtValue reads the separate boughtValue. A float
    // holds whole numbers exactly up to 16,777,216; beyond that they may be rounded.
    float GetCarSellPrice(const std::string& carVIN) const
    {
        return static_cast<float>(GetCar(carVIN).currentValue);
    }
    Component GetEngineType(const std::string& carVIN) const
    {
        return GetCar(carVIN).GetEngineType();
    }
    cars::Condition GetCarDamage(Component component, const std::string& carVIN) const
    {
        return GetCar(carVIN).GetCarDamage(component);
    }
    void ModifyCarDamage(float value, Component component, const std::string& carVIN, bool max)
    {
        GetCar(carVIN).ModifyCarDamage(value, component, max);
    }
    // This overload works for any owned car; the one without a VIN answers for the equipped car.
    int GetCarTotalDamage(const std::string& carVIN) const
    {
        return GetCar(carVIN).GetCarTotalDamage();
    }
    /// In place of an equipped car that is removed, the first that remains is equipped.
    void RemoveCar(std::string carVIN);

    // The equipped car: identity and values.

    cars::BoughtCar& GetCurrentCar() { return Car(); }
    const cars::BoughtCar& GetCurrentCar() const { return Car(); }
    cars::CarName GetCarName() const { return Car().carName; }
    int GetBoughtValue() const { return Car().boughtValue; }
    void UpdateCarClass(cars::CarType type) { Car().UpdateCarClass(type); }
    int GetCarTotalDamage() const { return Car().GetCarTotalDamage(); }
    // Reads GetCarPoints() rather than the `points` field, so it agrees with the figure in the top
    // bar summary.
    int GetCarPoins() const { return Car().GetCarPoints(); }
    // `points` is a change and not a new total when it goes to the car's own points: 50 added to
    // 200 gives 250. With `enginePoints` the number goes to UpdateEnginePoints instead.
    void UpdatePoints(int points, bool enginePoints);
    cars::CarValue GetCarValue(cars::ValueType type) const { return Car().GetCarValue(type); }
    float GetChassisMass() const { return Car().GetChassisMass(); }
    float CalculateTorque() const { return Car().CalculateTorque(); }
    float GetEquippedPowerGain() const { return Car().GetEquippedPowerGain(); }
    // The class in this summary is worked out from the points, while GetStrongestCar returns the
    // stored carClass, so the two can differ for the same car.
    CarSummary GetCarDataForTopbar() const;
    // The same summary under a second name; a change to GetCarDataForTopbar shows in both.
    CarSummary GetCarDataForTopbarMain() const { return GetCarDataForTopbar(); }

    // Its part stages.

    cars::BoughtParts GetPartStageData(Component type, cars::PartType part) const
    {
        return Car().GetPartStageData(type, part);
    }
    // `gearing` may be left out, in which case a null pointer is passed on to the car.
    void UpdatePart(Component type, cars::PartType part, cars::ValueType valueType, int stage,
                    float number, const std::string& text, bool bought,
                    const cars::GearingProfile* gearing = nullptr)
    {
        Car().UpdatePart(type, part, valueType, stage, number, text, bought, gearing);
    }
    // Takes a step where UpdatePart takes a number and a text, and goes to a separate method of
    // the car, so a change to one path does not carry over to the other.
    void UpdatePartForMechanic(Component type, cars::PartType part, cars::ValueType valueType,
                               int stage, float step)
    {
        Car().UpdatePartFromHireMechanic(type, part, valueType, stage, step);
    }

    // Its engines, their systems and the orders for them.

    Component GetEngineType() const { return Car().GetEngineType(); }
    Component GetEngineType(int index) const { return Car().GetEngineType(index); }
    Component GetEngineName() const { return Car().GetEngineName(); }
    Component GetEngineName(int index) const { return Car().GetEngineName(index); }
    // The index goes through `at`, so one without an engine throws instead of reading past the
    // end. The reference points into the car and is lost when the car moves in the map.
    const cars::BoughtCarEngines& GetEngineInfo(int index) const { return Car().engines.at(index); }
    Component GetEquipedEngineSystem() const { return Car().GetEquipedEngineSystem(); }
    Component GetEquipedEngineNitro() const { return Car().GetEquipedEngineNitro(); }
    void EquipEngineSystem(Component type) { Car().EquipEngineSystem(type); }
    void EquipEngineNitro(Component type) { Car().EquipEngineNitro(type); }
    bool CheckIfEngineComponentExist(Component type) const
    {
        return Car().CheckIfEngineComponentExist(type);
    }
    bool CheckIfEngineSystemExist(Component type) const
    {
        return Car().CheckIfEngineSystemExist(type);
    }
    bool CheckIfEngineSystemIsBought(Component type) const
    {
        return Car().CheckIfEngineSystemIsBought(type);
    }
    bool CheckIfEngineNitroExist(Component type) const
    {
        return Car().CheckIfEngineNitroExist(type);
    }
    bool CheckIfEngineNitroIsBought(Component type) const
    {
        return Car().CheckIfEngineNitroIsBought(type);
    }
    cars::OrderComponent* GetOrderComponent(Component type)
    {
        return Car().GetOrderComponent(type);
    }
    void AdOrderComponent(Component type, const std::string& finishDate)
    {
        Car().AdOrderComponent(type, finishDate);
    }
    // Neither optional has a default, so a caller has to state both, with std::nullopt where there
    // is nothing to hand over.
    void RemoveOrderComponent(Component type, const std::optional<cars::EngineNitro>& nitro,
                              const std::optional<cars::EngineSystem>& system)
    {
        Car().RemoveOrderComponent(type, nitro, system);
    }

    // Its tune.

    cars::GearboxSwap& GetGearboxSwap() { return Car().GetGearboxSwap(); }
    void UpdateGearboxSwapValues(const cars::GearboxSwap& set)
    {
        Car().UpdateGearboxSwapValues(set);
    }
    // Writing through the reference edits the tune in place. It stays with the car that was
    // equipped at the time of the call, even if equippedCar changes later.
    cars::SuspensionTune& GetSuspensionTune() { return Car().suspension.suspensionTune; }
    void ResetSuspensionTune() { Car().suspension.ResetSuspensionTune(); }
    void ResetSuspensionOnUpgrade() { Car().ResetSuspensionOnUpgrade(); }
    bool IsSuspnesionMaxUpgrade() const { return Car().IsSuspnesionMaxUpgrade(); }
    cars::DifferentialTune& GetDifferentialTune() { return Car().GetDifferentialTune(); }
    // Assigning an empty value through the reference puts the whole tune back to its defaults.
    void ResetDifferentialTune() { GetDifferentialTune() = {}; }
    bool IsTuneUnlock(Component type) const { return Car().IsTuneUnlock(type); }
    void SetTuneUnlock(Component type) { Car().SetNewTuneUnlock(type); }

    // Its paint and options.

    cars::CarDesignData GetBodyDesign() const { return Car().GetBodyDesign(); }
    // Returned by value, so editing the result does not repaint the car; ChangeBodyColor and
    // AdNewBodyMaterial are the calls that do.
    cars::CarDesignData GetBodyDesign(cars::MaterialType type) const
    {
        return Car().GetBodyDesign(type);
    }
    cars::MaterialType GetEquippedMaterialType() const { return Car().GetEquippedMaterialType(); }
    bool CheckIfMaterialExist(cars::MaterialType type) const
    {
        return Car().CheckIfMaterialIsBought(type);
    }
    void AdNewBodyMaterial(const cars::CarDesignData& paint) { Car().AdNewBodyMaterial(paint); }
    // Switches the equipped type without looking whether that material is owned, so ask
    // CheckIfMaterialExist first.
    void EquipNewBodyMaterial(cars::MaterialType type) { Design().equippedMaterial = type; }
    void ChangeBodyColor(const std::string& color, int propertyIndex)
    {
        Car().ChangeBodyColor(color, propertyIndex);
    }
    bool IsDesignUnlock(cars::DesignType type) const { return Car().IsDesignUnlock(type); }
    void SetNewDesignUnlock(cars::DesignType type) { Car().SetNewDesignUnlock(type); }
    cars::CarDesignData* GetDesign(cars::DesignType type) { return Design().GetDesign(type); }
    void ChangeBrakesColor(const std::string& color);
    void ChangeWheelsColor(const std::string& color);
    const std::string& GetTrimColor(bool trimOne) const { return Design().GetTrimColor(trimOne); }
    // True writes colorTrimOne and false colorTrimTwo; the other trim keeps its colour.
    void SetTrimColor(bool trimOne, const std::string& color);
    float GetWindScreenValue() const { return Design().windScreenValue; }
    // The tint is stored without clamping, so its range is up to the caller.
    void SetWindScreenValue(float tint) { Design().windScreenValue = tint; }
    // Refers to the stored text, as do the nitro, light trail, neon and wheel particle colour
    // getters below. The result follows the next call of the setter, so copy it to keep the old
    // value.
    const std::string& GetPlateNumber() const { return Design().plateNumber; }
    void SetPlateNumber(const std::string& text) { Design().plateNumber = text; }
    const std::string& GetNitroColor() const { return Design().colorNitro; }
    void SetNitroColor(const std::string& color) { Design().colorNitro = color; }
    const std::string& GetLightTrailColor() const { return Design().colorLightTrail; }
    void SetLightTrailColor(const std::string& color) { Design().colorLightTrail = color; }
    int GetLightsSticker() const { return Design().lightsStickere; }
    void SetLightsStcker(int index) { Design().lightsStickere = index; }
    int GetNeonIndex() const { return Design().neonIndex; }
    void SetNeonIndex(int index) { Design().neonIndex = index; }
    const std::string& GetNeonColor() const { return Design().neonColor; }
    void SetNeonColor(const std::string& color) { Design().neonColor = color; }
    const std::string& GetWheelParticleColor() const { return Design().colorWheelParticle; }
    void SetWheelParticleColor(const std::string& color) { Design().colorWheelParticle = color; }

    RECORD_FIELDS(equippedCar, cars)

private:
    // The single way to the equipped car. `at` throws for an unknown VIN, where operator[] on a
    // standard map would quietly add an empty car.
    cars::BoughtCar& Car() { return cars.at(equippedCar); }
    const cars::BoughtCar& Car() const { return cars.at(equippedCar); }
    // Goes through Car() and so throws in the same cases. The pair of overloads lets const getters
    // read the design that the setters write.
    cars::CarDesign& Design() { return Car().carDesign; }
    const cars::CarDesign& Design() const { return Car().carDesign; }
};

}  // namespace core
