/*
 * Writes a small record with an inherited part to JSON and reads it back, checking the text,
 * equality, error paths and the cost of parsing. Vehicle and Car list their fields through macros,
 * and the order of that list is the order in the text. FromJson meets a bad value in one of two
 * ways: it refuses the document and names the path or, given a JsonFaults list, records the path
 * and carries on. ReadJson works lower down, handing a JsonReader to a callback.
 */
#include "base/json.h"

#include <gmock/gmock.h>

#include "base/date_time.h"
#include "base/json_key_comparisons.h"
#include "base/ordered_map.h"

namespace {

// The gap before All shows which number is written: drive appears as 5 in the JSON, the value,
// where its position would give 2.
NAMED_ENUM(Drive, Front, Rear, All = 5);

struct Wheel {
    float width = 0.1f;

    RECORD_FIELDS(width)
};

struct Vehicle {
    std::string name;
    Drive drive = Drive::Front;

    RECORD_FIELDS(name, drive)
};

struct Car : Vehicle {
    std::optional<std::vector<int>> orders;
    base::OrderedMap<Drive, Wheel> wheels;
    std::array<int, 3> tickets{7, 7, 7};
    std::vector<bool> flags;

    DERIVED_RECORD_FIELDS(Vehicle, orders, wheels, tickets, flags)
};

TEST(Json, WritesInheritedFieldsOrderedMapsAndShortestFloats)
{
    Car car{{"a \"b\"", Drive::All}};
    car.wheels[Drive::Rear] = {};
    car.wheels[Drive::Front] = {16777216};
    car.flags = {true};

    const std::string text = base::ToJson(car);
    EXPECT_EQ(text, R"({"name":"a \"b\"","drive":5,"orders":null,"wheels":{"Rear":{"width":0.1},)"
                    R"("Front":{"width":16777216}},"tickets":[7,7,7],"flags":[true]})");
    EXPECT_TRUE(*base::FromJson<Car>(text) == car);

    // With omitAbsent the unset orders leave no "orders":null behind, so wheels follows drive
    // directly.
    const std::string named = base::ToJson(car, {.enumsByName = true, .omitAbsent = true});
    EXPECT_THAT(named, testing::HasSubstr(R"("drive":"All","wheels")"));
    EXPECT_TRUE(*base::FromJson<Car>(named) == car);
}

TEST(Json, KeepsAbsentApartFromEmptyAndFillsInDefaults)
{
    // A null for a plain string and an unknown key are both let through, and the one ticket given
    // replaces just the first 7.
    const Car car = *base::FromJson<Car>(R"({"orders":[],"tickets":[1],"name":null,"other":1})");
    EXPECT_EQ(car.orders, std::vector<int>());
    EXPECT_THAT(car.tickets, testing::ElementsAre(1, 7, 7));
    EXPECT_FALSE(base::FromJson<Car>("{}")->orders);
    EXPECT_FALSE(car == Car{});
}

TEST(Json, RefusesBadInputAndSaysWhere)
{
    // Two numbers overflow their types: 4294967296 is 2^32, too big for int, and 1e39 exceeds the
    // largest float, about 3.4e38. Array elements are named by index, counted from 0.
    const std::pair<std::string, std::string> cases[] = {
        {"", "invalid JSON"},
        {R"({"name":"x")", "invalid JSON"},
        {"[]", "expected an object"},
        {R"({"drive":"Sideways"})", "at /drive"},
        {R"({"orders":[1,2.5]})", "at /orders/1"},
        {R"({"orders":[4294967296]})", "at /orders/0"},
        {R"({"wheels":{"Rear":{"width":1e39}}})", "at /wheels/Rear/width"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [text, error] : cases) {
        const auto car = base::FromJson<Car>(text);
        ASSERT_FALSE(car) << text;
        EXPECT_THAT(car.Error(), testing::HasSubstr(error));
    }
}

// As the document is built, each key is looked up among the members before it at once, and not
// compared with each of them: an object of many keys costs no more than their bytes. A key given
// twice keeps its first place and takes its last value.
TEST(Json, ReadsAnObjectOfManyKeysInTimeThatGrowsWithItsKeys)
{
    constexpr int kKeys = 2000;
    std::string text = "{";
    for (int key = 0; key < kKeys; ++key) {
        text += fmt::format(R"("k{}":{},)", key, key);
    }
    text += R"("k1":"again","k0":{"inner":[1,{"k0":2}]}})";

    const std::uint64_t before = base::KeyComparisons();
    std::vector<std::string> keys;
    std::string first, second;
    ASSERT_TRUE(base::ReadJson(text, [&](base::JsonReader root) {
        root.ForEachMember([&](const std::string& key, base::JsonReader) { keys.push_back(key); });
        root.Member("k0", [&](base::JsonReader value) { first = value.Raw(); });
        root.Member("k1", [&](base::JsonReader value) { second = value.Raw(); });
    }));
    // Comparing each key with those before it would take about 2000 * 1999 / 2, or 1,999,000
    // comparisons; the bound is 8000 and also covers the walk and both Member lookups.
    EXPECT_LT(base::KeyComparisons() - before, 4u * kKeys);
    ASSERT_EQ(keys.size(), std::size_t{kKeys});
    EXPECT_EQ(keys.front(), "k0");
    EXPECT_EQ(keys.back(), fmt::format("k{}", kKeys - 1));
    EXPECT_EQ(first, R"({"inner":[1,{"k0":2}]})");
    EXPECT_EQ(second, R"("again")");
}

TEST(Json, AReadThatListsFaultsGivesEachBadValueItsDefaultAndKeepsTheRest)
{
    // The wheels show two outcomes: the unknown key Sideways is dropped from the map, while Front,
    // a known key with a bad value, stays as a default Wheel. A bad order becomes 0, but the bad
    // ticket keeps its 7.
    const std::string text = R"({"name":7,"drive":"Rear","orders":[1,"two",3],)"
                             R"("wheels":{"Rear":{"width":"wide"},"Sideways":{},"Front":[],)"
                             R"("All":{"width":0.3}},"tickets":[1,1e99,3],"flags":"yes"})";
    base::JsonFaults faults;
    const auto car = base::FromJson<Car>(text, &faults);
    ASSERT_TRUE(car);
    Car expected{{"", Drive::Rear}};
    expected.orders = {1, 0, 3};
    expected.wheels = {{Drive::Rear, {}}, {Drive::Front, {}}, {Drive::All, {0.3f}}};
    expected.tickets = {1, 7, 3};
    EXPECT_TRUE(*car == expected);

    std::vector<std::string> paths;
    for (const base::JsonError& fault : faults)
        paths.push_back(fault.path);
    EXPECT_THAT(paths,
                testing::ElementsAre("/name", "/orders/1", "/wheels/Rear/width", "/wheels/Sideways",
                                     "/wheels/Front", "/tickets/1", "/flags"));
    EXPECT_FALSE(base::FromJson<Car>(text)) << "a read without a list still refuses it";
    for (const char* broken : {"", "[]", R"({"name":"x")"}) {
        EXPECT_FALSE(base::FromJson<Car>(broken, &faults)) << broken;
    }
}

TEST(Json, FloatsReadBackExactly)
{
    for (const float value : {0.1f, 1 / 3.0f, -1e-30f, std::numeric_limits<float>::max()}) {
        EXPECT_EQ(*base::FromJson<float>(base::ToJson(value)), value);
    }
    // As a double 0.1 + 0.2 is 0.30000000000000004, so a writer that cut it to 0.3 would fail
    // here.
    EXPECT_EQ(*base::FromJson<double>(base::ToJson(0.1 + 0.2)), 0.1 + 0.2);
}

}  // namespace
