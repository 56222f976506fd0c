/*
 * Reads the category descriptions from a table on first use and looks them up by car type. A
 * missing description is logged and not treated as fatal, so the caller carries on with an empty
 * text.
 */
#include "garage/model/cars_description.h"

#include "base/log.h"
#include "base/table.h"

namespace garage {

const CarsDescription& CarsDescription::Get()
{
    static const CarsDescription texts = [] {
        CarsDescription read;
        for (const base::TableRow& row : base::LoadTable("data/garage/categories.csv")) {
            // If a category appears twice, the later row replaces the earlier one.
            read.descriptions[row.Get<cars::CarType>("category")] = row.Text("description");
        }
        return read;
    }();
    return texts;
}

std::string CarsDescription::GetDescription(cars::CarType type) const
{
    if (descriptions.contains(type)) return descriptions.at(type);
    // Tells a table without any rows apart from one that lacks only this category, so the log
    // points to the right problem.
    if (descriptions.empty()) {
        base::log::Error(
            "<color=red>Eroare: </color>Nu exista nici o descriere adaugata! Descrieriile trebuie "
            "adaugata in Brask/Car Data, in Descriptions/CarsDescription");
    } else {
        base::log::Error(
            "<color=red>Eroare: </color>Nu exista descriere pentru categoria {}! Descrierea "
            "trebuie adaugata in Brask/Car Data, in Descriptions/CarsDescription",
            type);
    }
    return {};
}

}  // namespace garage
