/*
 * Fills the car card from an equipped car, an owned car, a model or ready-made texts. The
 * overloads that take a car go through ShowCar, which turns numbers into text and hands them to
 * the five-text SetData. Placeholders take another path: they tint the image black, and the tint
 * stays until an operation sets it back to white.
 */
#include "core/cards/car_info_holder.h"

#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/values/convert_car_class.h"
#include "cars/model/values/get_car_values.h"
#include "core/model/cars.h"
#include "core/player/player_manager.h"

namespace core {

REGISTER_COMPONENT(CarInfoHolder);

namespace {

std::string PowerPerTone(float power, float weight)
{
    // The cast drops the fraction, so 151.9 is shown as "151".
    return std::to_string(
        static_cast<int>(cars::GetCarValues::CaluclatePowerPerTone(power, weight)));
}

}  // namespace

ui::Sprite RankSprite(int rank)
{
    // The icons are numbered from 1: rank 0 uses "RankIcons/1".
    return fmt::format("RankIcons/{}", rank + 1);
}

std::string WithPowerPerToneUnit(std::string_view powerPerTone)
{
    return fmt::format("{} HP/T", powerPerTone);
}

void CarInfoHolder::SetPlayerData(bool withRacerName)
{
    const CarSummary car = Player().GetCars().GetCarDataForTopbarMain();
    ShowCar(car.carName, car.carClass, car.points, car.power, car.weight);
    if (withRacerName) racerNameText.SetLiteral(Player().GetProfile().playerName);
}

void CarInfoHolder::UpdateCarInfo(bool changePowerPerTone)
{
    const CarSummary car = Player().GetCars().GetCarDataForTopbarMain();
    carPointsText.SetText(std::to_string(car.points));
    const std::string letter = cars::ConvertCarClass::ConvertWithoutClass(car.carClass);
    // The text on the card serves as the record of the last class, so the class pulse plays only
    // when the letter differs from what is shown. A placeholder such as "?" also counts as
    // different.
    if (letter != carClassText.GetText()) {
        ShowClass(letter);
        carClassTextFeel.Play();
    }
    if (changePowerPerTone) {
        powerPerToneText.SetText(WithPowerPerToneUnit(PowerPerTone(car.power, car.weight)));
        powerPerToneTextFeel.Play();
    }
    // Points are rewritten on each call, so their pulse plays even when the number is the same.
    pointsTextFeel.Play();
}

void CarInfoHolder::SetData(const cars::CarDefinition& car)
{
    ShowCar(car.carName, car.carTypes.at(0), car.GetCarPoints(), car.power, car.GetWeight());
    // Has to follow ShowCar, which has just written the same figure with its unit; this replaces
    // "151 HP/T" with "151".
    powerPerToneText.SetText(PowerPerTone(car.power, car.GetWeight()));
}

void CarInfoHolder::SetData(const cars::BoughtCar* car, std::string_view racerName)
{
    // With no car the method ends here, so racerName is ignored and the racer text stays as it
    // was.
    if (!car) return ShowSilhouette("?");
    ShowCar(car->carName, car->carClass, car->GetCarPoints(), car->GetPowerWithPowerCoefficient(),
            car->GetCarValue(cars::ValueType::Mass).number);
    if (!racerName.empty()) racerNameText.SetLiteral(racerName);
}

void CarInfoHolder::SetData(const ui::Sprite& carSprite, std::string_view carName,
                            std::string_view carClass, std::string_view carPoints,
                            std::string_view powerPerTone)
{
    carImage.SetSprite(carSprite);
    carNameText.SetText(carName);
    ShowClass(carClass);
    carPointsText.SetText(carPoints);
    // The unit is added here, so callers pass the bare number; a text that already had it would
    // show it twice.
    powerPerToneText.SetText(WithPowerPerToneUnit(powerPerTone));
}

void CarInfoHolder::SetData(const ui::Sprite& carSprite, std::string_view carName,
                            std::string_view racerName, std::string_view carClass,
                            std::string_view carPoints, std::string_view powerPerTone)
{
    // Five texts select the overload without a racer name. The two differ only in the number of
    // arguments, and racerName sits between the car's name and its class.
    SetData(carSprite, carName, carClass, carPoints, powerPerTone);
    racerNameText.SetLiteral(racerName);
    // White removes the black tint of a silhouette; setting the sprite alone would leave the new
    // car black.
    carImage.SetColor(base::kWhite);
}

void CarInfoHolder::SetData(std::string_view racerName, cars::CarName carName, int rank)
{
    racerNameText.SetLiteral(racerName);
    carNameText.SetText(cars::ConvertCarName::Convert(carName));
    carImage.SetSprite(cars::CarPicturePath(carName));
    // This overload writes no class, points or power, so those texts keep what they showed before.
    carImage.SetColor(base::kWhite);
    rankImage.SetSprite(RankSprite(rank));
    rankImage.SetColor(base::kWhite);
}

void CarInfoHolder::SetUnknowData()
{
    racerNameText.SetText("");
    carNameText.SetText("");
    // Only the tint changes: the sprites stay set and show as black shapes. Class, points and
    // power are not cleared.
    carImage.SetColor(base::kBlack);
    rankImage.SetColor(base::kBlack);
}

void CarInfoHolder::InvisibleData(const ui::Sprite& carSprite)
{
    carImage.SetSprite(carSprite);
    // ShowSilhouette leaves the racer's name alone, so its dash is written separately.
    racerNameText.SetText("-");
    ShowSilhouette("-");
}

void CarInfoHolder::ShowCar(cars::CarName carName, cars::CarType carClass, int points, float power,
                            float weight)
{
    SetData(cars::CarPicturePath(carName), cars::ConvertCarName::Convert(carName),
            cars::ConvertCarClass::ConvertWithoutClass(carClass), std::to_string(points),
            PowerPerTone(power, weight));
}

void CarInfoHolder::ShowClass(std::string_view letter)
{
    carClassText.SetText(letter);
    // Derived from the same letter as the text, so the two stay in step when a class is changed
    // through here.
    classBackgroundImage.SetColor(cars::ConvertCarClass::GetClassColor(letter));
}

void CarInfoHolder::ShowSilhouette(std::string_view placeholder)
{
    carImage.SetColor(base::kBlack);
    // Writes the class text directly and not through ShowClass, so the background keeps its last
    // colour.
    for (const ui::Text& text : {carNameText, carClassText, carPointsText, powerPerToneText}) {
        text.SetText(placeholder);
    }
}

}  // namespace core
