#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "cars/model/types/car_component_type.h"
#include "cars/model/types/car_name.h"
#include "cars/model/types/car_type.h"
#include "core/model/currency.h"
#include "core/model/drop_prize.h"
#include "tools/authoring/component_stage_data.h"
#include "vehicle/settings.h"

namespace tools {

/// The authoring record of one car: the identity and engine fields of its definition, and a value
/// table for each component.
struct CarCreatorData {
    cars::CarName carName{};
    core::BuyType buyType{};
    cars::CarCountry country{};
    std::string VINGenerator;  ///< Make key of the car's VINs.
    int points = 0;
    int year = 0;
    int coinsPrice = 0;       ///< In Zeda Rezaz.
    int braskCoinsPrice = 0;  ///< In Duzir Eridi.
    bool unlockWithBlueprints = false;
    core::DropPrize blueprint{};
    bool onlyBlueprints = false;
    bool dailyBattle = false;
    std::vector<cars::CarType> carTypes;  ///< The class, then tags.

    /// hp of the stock car and after each stage, filled by ShowPower.
    float stockPower = 0;
    float stage1Power = 0;
    float stage2Power = 0;
    float stage3Power = 0;
    float stage4Power = 0;
    float stage5Power = 0;

    int enginePoints = 0;
    cars::CarComponentType engineName{};  ///< The engine code.
    cars::CarComponentType engineType{};
    cars::CarComponentType systemInstall{};
    float engineSize = 0;  ///< Litres.
    int engineCylindres = 0;

    std::vector<CarComponentHelper> component;  ///< The sections of the engine.
    std::vector<CarComponentHelper> gearbox;
    std::vector<CarComponentHelper> brakes;
    std::vector<CarComponentHelper> suspension;
    std::vector<CarComponentHelper> differential;
    std::vector<CarComponentHelper> tires;
    std::vector<CarComponentHelper> chassis;

    /// Sums the Power rows of the engine's tables, column by column, into the six power fields,
    /// in hp.
    void ShowPower();

    /// Copies the stock values of the model's simulated car, as its template builds it, into the
    /// rows that the template has a value for, in the units of the definitions. The engine's power
    /// is shared evenly by the Power rows of its tables, whole kW each, so that ShowPower gives it
    /// back. Returns how many rows it filled.
    int PutStockValues();
    /// The same from given settings. Without an aerodynamics module the drag rows keep their
    /// values, and without forced induction so do the Power_Gain and Spool_Up_Time rows.
    int PutStockValues(const vehicle::Settings& stock,
                       const vehicle::AerodynamicsSettings* aerodynamics);

    RECORD_FIELDS(carName, buyType, country, VINGenerator, points, year, coinsPrice,
                  braskCoinsPrice, unlockWithBlueprints, blueprint, onlyBlueprints, dailyBattle,
                  carTypes, stockPower, stage1Power, stage2Power, stage3Power, stage4Power,
                  stage5Power, enginePoints, engineName, engineType, systemInstall, engineSize,
                  engineCylindres, component, gearbox, brakes, suspension, differential, tires,
                  chassis)
};

/// A data asset of car records, one for each car.
struct CarCreatorDataHelper {
    std::vector<CarCreatorData> carCreatorDatas;

    RECORD_FIELDS(carCreatorDatas)
};

}  // namespace tools
