/*
 * Reads the data sheet table once, on the first call to Load, and answers lookups from the shared
 * result. Each row files a value under its category and sets the value's icon; the order of the
 * rows becomes the order of display.
 */
#include "cars/model/values/car_data_to_display.h"

#include "base/log.h"
#include "base/table.h"

namespace cars {

namespace {
// The timed runs must be the first five Performance rows of the table, since the rest are cut off
// by position.
constexpr std::size_t kTimedRuns = 5;
}

const CarDataToDisplay& CarDataToDisplay::Load()
{
    static const CarDataToDisplay asset = [] {
        CarDataToDisplay data;
        for (const base::TableRow& row : base::LoadTable("data/cars/data_sheet.csv")) {
            const auto value = row.Get<ValueType>("value");
            data.dataToDisplay[row.Get<CarComponentType>("category")].push_back(value);
            data.dataToDisplaySprite[value] = "Glyphs/" + row.Text("glyph");
        }
        return data;
    }();
    return asset;
}

std::vector<ValueType> CarDataToDisplay::GetValueTypes(CarComponentType componentType,
                                                       bool changeCar) const
{
    const auto found = dataToDisplay.find(componentType);
    if (found == dataToDisplay.end()) {
        base::log::Error("<color=red>Eroare: </color>Nu exista cheia {} in dictionar!",
                         componentType);
        return {};
    }
    std::vector<ValueType> values = found->second;
    if (componentType == CarComponentType::Performance && !changeCar) {
        values.resize(std::min(values.size(), kTimedRuns));
    }
    return values;
}

const std::string& CarDataToDisplay::GetSpirte(ValueType valueType) const
{
    // Throws std::out_of_range for a value that has no row in the table.
    return dataToDisplaySprite.at(valueType);
}

}  // namespace cars
