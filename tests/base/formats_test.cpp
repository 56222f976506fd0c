/*
 * Pins down the exact results of number, date, table and content path helpers, mostly at their
 * edges: ties, overflow, leap days, quoting and malformed input.
 */
#include <gmock/gmock.h>

#include "base/content.h"
#include "base/date_time.h"
#include "base/number_format.h"
#include "base/rounding.h"
#include "base/table.h"

namespace {

using base::DateTime;

TEST(NumberFormat, GroupsRoundsAndShortens)
{
    // A value that rounds to zero gives empty text here, while the OrZero form writes "0" without
    // a minus sign.
    EXPECT_EQ(base::FormatGrouped(0.4), "");
    EXPECT_EQ(base::FormatGroupedOrZero(-0.4), "0");
    EXPECT_EQ(base::FormatGrouped(999.5), "1,000");
    EXPECT_EQ(base::FormatGrouped(-123456), "-123,456");
    // The nearest float to 2.675 lies slightly below it, so rounding its exact binary value would
    // give 2.67.
    EXPECT_EQ(base::FormatFixed(2.675f, 2), "2.68");
    EXPECT_EQ(base::FormatGeneral(0.1f + 0.2f), "0.3");
    // The tie goes to the even neighbour, and a value beyond the range of int stops at its limit.
    EXPECT_EQ(base::RoundToInt(2.5), 2);
    EXPECT_EQ(base::RoundToInt(1e30), INT_MAX);
}

TEST(DateTime, CountsTicksFromYearOne)
{
    EXPECT_EQ(DateTime::FromCalendar({1970, 1, 1}).TicksText(), "621355968000000000");
    EXPECT_EQ(DateTime().IsoText(), "0001-01-01T00:00:00");
    // February has no 31st, so the day is cut to the 29th, the last of that month in a leap year.
    EXPECT_EQ(DateTime::FromCalendar({2024, 1, 31, 7, 5}).AddMonths(1).Format("MM/dd/yyyy H:mm"),
              "02/29/2024 7:05");
    // The last text fits a signed 64-bit integer, but as ticks it lies some 29,000 years on.
    for (const char* bad : {"", "-1", "12x", "9223372036854775807"}) {
        EXPECT_FALSE(DateTime::FromTicksText(bad)) << bad;
    }
}

TEST(DateTime, ReadsIsoText)
{
    // 01:30 at two hours ahead of UTC is 23:30 of the previous day, here a leap day.
    EXPECT_EQ(DateTime::FromIsoText("2024-03-01T01:30:00.25+02:00")->IsoText(),
              "2024-02-29T23:30:00.25Z");
    // In turn: a day that 2023 lacks, a missing time, and a trailing character.
    for (const char* bad : {"2023-02-29T00:00:00", "2024-01-01", "2024-01-01T00:00:00x"}) {
        EXPECT_FALSE(DateTime::FromIsoText(bad)) << bad;
    }
}

TEST(Table, ReadsCellsAndNamesTheWrongOne)
{
    // Rows are numbered by line, with the note and the header counted, so the bad cell of the
    // second data row is reported in row 4.
    const auto table =
        base::ParseTable("# note\nname,gears\n\"a, \"\"b\"\"\", 3|1.5\nc,4|x\n", "cars.csv");
    EXPECT_EQ(table[0].Text("name"), "a, \"b\"");
    EXPECT_THAT(table[0].Get<std::vector<float>>("gears"), testing::ElementsAre(3, 1.5));
    EXPECT_THAT([&] { table[1].Get<std::vector<float>>("gears"); },
                testing::ThrowsMessage<base::ContentError>(
                    testing::StartsWith("cars.csv: row 4, column \"gears\"")));
    EXPECT_THROW(base::ParseTable("a,b\n1\n", "short.csv"), base::ContentError);
}

TEST(Content, APathNeverLeavesTheContentFolder)
{
    // Shows that the file is really there, so the refusal below is not just a missing file.
    ASSERT_TRUE(exists(base::ContentFolder().parent_path() / "CMakeLists.txt"));
    EXPECT_FALSE(base::FindContent("../CMakeLists.txt"));
    EXPECT_FALSE(base::FindContent("/etc/passwd"));
}

}  // namespace
