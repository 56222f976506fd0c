#include "vorn/core/round_trip.h"

#include <gmock/gmock.h>

namespace vorn::testing_records {

void ExpectSameJson(const char* type, const std::string& json, const std::string& readBack,
                    const std::vector<std::string>& keys)
{
    SCOPED_TRACE(type);
    EXPECT_EQ(readBack, json);

    // The parser merges repeated keys, so a field that is listed twice shows here too.
    std::vector<std::string> written;
    EXPECT_TRUE(base::ReadJson(json, [&](base::JsonReader root) {
        root.ForEachMember(
            [&](const std::string& key, base::JsonReader) { written.push_back(key); });
    }));
    EXPECT_EQ(written, keys);
}

}  // namespace vorn::testing_records
