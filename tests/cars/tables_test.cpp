/*
 * Feeds CarTables deliberately damaged data and expects construction to fail with a
 * base::ContentError. Both tests pass the constructor a source function that turns a file name
 * into a parsed table, so the damage stays in memory. The checks are made on the error's message,
 * which has to lead the reader to the faulty place.
 */
#include "forge/definitions/cars/car_tables.h"

#include <gmock/gmock.h>

#include "base/content.h"

namespace forge {
namespace {

/// One slip of the pen in a table, and the column that the complaint must name.
struct Slip {
    std::string file;
    // Looked up as plain text, and the first match in the file is the one replaced.
    std::string right;
    std::string wrong;
    std::string column;
};

TEST(CarTables, AWrongRowIsRefusedWithItsFileRowAndColumn)
{
    const Slip slips[] = {
        {"cars.csv", "B_Divo,", "B_Diva,", "car"},
        {"cars.csv", "B_Divo,", "B_Chiron,", "car"},
        {"cars.csv", "H_CRX,Honda", "H_CRX,Hondo", "make"},
        {"cars.csv", ",1479,7100,", ",1479,71000,", "rpm"},
        {"cars.csv", ",1479,7100,", ",lots,7100,", "hp"},
        {"cars.csv", ",formula,", ",formulae,", "body"},
        {"cars.csv", "9500,None,2000", "9500,Turbo,2000", "induction"},
        {"engines.csv", "B18C,", "Tires,", "engine"},
        {"gear_sets.csv", "1.85|1.1|0.72", "1.85|0.72|1.1", "ratios"},
        {"parts.csv", "|Drag Springs", "|Drag Springs|One Too Many", "stages"},
        {"part_effects.csv", "Chassis,Wing,Downforce", "Chassis,Wing,Power", "value"},
        {"part_effects.csv", "Chassis,Wing,", "Tires,Wing,", "part"},
        {"pace.csv", ",660,", ",300,", "points"},
        {"engine_rarities.csv", "Legendary,2", "Legendary,3", "dropRate"},
    };
    for (const Slip& slip : slips) {
        SCOPED_TRACE(slip.wrong);
        std::string text = base::ReadContent("data/cars/" + slip.file);
        const std::size_t at = text.find(slip.right);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, slip.right.size(), slip.wrong);
        // Counts from 1 with the file's first line included: a match on the second line has one
        // newline before it and gives 2.
        const auto row = std::count(text.begin(), text.begin() + at, '\n') + 1;

        // The other tables are loaded intact, so a refusal can only stem from the slip.
        const auto source = [&](const std::string& file) {
            return file == slip.file ? base::ParseTable(text, file) : LoadCarTable(file);
        };
        // The [^0-9] on both sides keeps row 2 from matching inside 12 or 21.
        EXPECT_THAT([&] { CarTables{source}; },
                    testing::ThrowsMessage<base::ContentError>(testing::ContainsRegex(
                        fmt::format("{}.*[^0-9]{}[^0-9].*{}", slip.file, row, slip.column))));
    }
}

TEST(CarTables, AModelWithoutARowIsNamed)
{
    const auto source = [](const std::string& file) {
        base::Table table = LoadCarTable(file);
        if (file == "cars.csv") table.erase(table.begin());
        return table;
    };
    EXPECT_THAT([&] { CarTables{source}; },
                testing::ThrowsMessage<base::ContentError>(testing::HasSubstr("no row has A_RS6")));
}

}  // namespace
}  // namespace forge
