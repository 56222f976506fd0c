/*
 * Sets up a pink slip race and compares the player's car with the opponent's, row by row. The race
 * is set up first, because the car cards and the rows both read the two racers from RaceBuilder.
 * Each row turns one value type into a displayed value for each car, with words or a dash where a
 * part decides the answer. If there is no opponent, the cards and rows are still filled, with
 * question marks on the opponent's side.
 */
#include "cars/model/values/get_car_values.h"
#include "core/cards/car_info_holder.h"
#include "core/model/race_options.h"
#include "core/screens/view_componenet.h"
#include "modes/model/race_setup/race_setup.h"
#include "race/model/race_builder.h"

namespace modes {

using cars::DisplayedValue;
using cars::GetCarValues;
using cars::ValueType;

/// One value of both cars.
class PinkSlipHolderInfo : public engine::Component {
public:
    /// The row takes the opponent's label.
    void SetData(bool haveImage, const DisplayedValue& playerValue,
                 const DisplayedValue& opponentValue);

private:
    ui::Text valueNameText;
    ui::Text playerValueText;
    ui::Text opponentValueText;
    engine::Object holdeImage;

    SCENE_FIELDS(valueNameText, playerValueText, opponentValueText, holdeImage)
};

/// The player's car against the opponent's, value by value.
class PinkSlipSecondScreen : public core::ViewComponenet {
public:
    void Init() override;

private:
    void AsignCarInfo();
    void AsignHolderInfo();

    engine::Ref<core::CarInfoHolder> playerCarInfo;
    engine::Ref<core::CarInfoHolder> opponentCarInfo;
    std::vector<engine::Ref<PinkSlipHolderInfo>> pinkSlipHolderInfos;

    SCENE_FIELDS(playerCarInfo, opponentCarInfo, pinkSlipHolderInfos)
};

REGISTER_COMPONENT(PinkSlipHolderInfo);
REGISTER_COMPONENT(PinkSlipSecondScreen);

namespace {

// The order is the order of the rows on screen: entry n fills holder n. The scene must have at
// least as many holders as there are entries here, twenty, or the lookup by index throws.
constexpr std::array kValueTypes{ValueType::Power,
                                 ValueType::RPM,
                                 ValueType::Inertia,
                                 ValueType::Mass,
                                 ValueType::ForceInduction,
                                 ValueType::Power_Gain,
                                 ValueType::Spool_Up_Time,
                                 ValueType::Nitro,
                                 ValueType::Power_Coefficient,
                                 ValueType::Capacity,
                                 ValueType::Flow,
                                 ValueType::Shift_Duration,
                                 ValueType::Slip_Torque,
                                 ValueType::Bump_Force,
                                 ValueType::Rebound_Force,
                                 ValueType::Spring_Force,
                                 ValueType::Anti_Roll_Bar_Force,
                                 ValueType::Length,
                                 ValueType::Tires_Width,
                                 ValueType::Drivetrain_Swap};

// Answers whether a part is fitted. A fitted part gives "YES" under its own component name; None
// gives "NO" under the general label passed in.
DisplayedValue SystemRow(cars::CarComponentType system, const char* labelWithout)
{
    if (system == cars::CarComponentType::None) return {.text = "NO", .label = labelWithout};
    return {.text = "YES", .label = GetCarValues::GetCarComponentName(system)};
}

// Works out what one car shows for a value type. The two part rows are answered by SystemRow,
// values that depend on a part the car lacks become a dash, and the rest are read from the car and
// formatted.
DisplayedValue RowOf(const cars::BoughtCar& car, ValueType type)
{
    const auto system = car.GetEquipedEngineSystem();
    const auto nitro = car.GetEquipedEngineNitro();
    bool lacksPart = false;
    switch (type) {
        case ValueType::ForceInduction:
            return SystemRow(system, "Force Induction");
        case ValueType::Nitro:
            return SystemRow(nitro, "Nitro");
        case ValueType::Power_Gain:
        case ValueType::Spool_Up_Time:
            // Gain and spool-up time mean nothing without forced induction, just as the three
            // values below need nitro.
            lacksPart = system == cars::CarComponentType::None;
            break;
        case ValueType::Power_Coefficient:
        case ValueType::Capacity:
        case ValueType::Flow:
            lacksPart = nitro == cars::CarComponentType::None;
            break;
        default:
            break;
    }
    // The dash keeps the value's name as its label, so the row is still titled when the opponent's
    // car is the one without the part. The unit stays empty, so no brackets follow the name.
    if (lacksPart) return {.text = "-", .label = GetCarValues::GetValueName(type)};
    return GetCarValues::GetValue(car.GetCarValue(type), type);
}

}  // namespace

void PinkSlipHolderInfo::SetData(bool haveImage, const DisplayedValue& playerValue,
                                 const DisplayedValue& opponentValue)
{
    holdeImage.SetActive(haveImage);
    // Only one label fits, and it is the opponent's. If the player has no nitro and the opponent
    // has, the row is named after the opponent's nitro component, not "Nitro". The unit is added
    // in brackets only if there is one.
    valueNameText.SetText(opponentValue.unit.empty()
                              ? opponentValue.label
                              : fmt::format("{} ({})", opponentValue.label, opponentValue.unit));
    playerValueText.SetText(playerValue.ValueText());
    opponentValueText.SetText(opponentValue.ValueText());
}

void PinkSlipSecondScreen::Init()
{
    SetRaceData(core::GameType::PinkSlipRace);
    AsignCarInfo();
    AsignHolderInfo();
}

void PinkSlipSecondScreen::AsignCarInfo()
{
    const std::optional<race::Racer>& opponent = race::RaceBuilder::opponent;
    playerCarInfo->SetPlayerData(true);
    // The pointer refers to the car held in RaceBuilder. With no opponent the card gets null and
    // an empty name.
    opponentCarInfo->SetData(opponent ? &opponent->racerCar : nullptr,
                             opponent ? opponent->racerName : "");
}

void PinkSlipSecondScreen::AsignHolderInfo()
{
    const std::optional<race::Racer>& opponent = race::RaceBuilder::opponent;
    for (std::size_t row = 0; row < kValueTypes.size(); ++row) {
        const DisplayedValue own = RowOf(race::RaceBuilder::player.racerCar, kValueTypes[row]);
        // Borrows the player's label and unit, because the row takes its title from the opponent's
        // value. Without them a row with no opponent would have no title.
        const DisplayedValue unknown{.text = "?", .label = own.label, .unit = own.unit};
        // The image goes to every second row, starting with the second: row 0 has none, row 1 has
        // it. RowOf is evaluated for the opponent only if there is one.
        pinkSlipHolderInfos.at(row)->SetData(
            row % 2 == 1, own, opponent ? RowOf(opponent->racerCar, kValueTypes[row]) : unknown);
    }
}

}  // namespace modes
