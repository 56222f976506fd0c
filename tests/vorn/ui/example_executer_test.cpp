/*
 * Checks the examples' integer parser, the scene's experience field and the reading of custom data
 * by class name. The parser and custom data cases need no backend, while the field is driven by
 * taps and typing in a signed-in scene.
 */
#include <gmock/gmock.h>

#include "support/backend_fixture.h"
#include "vorn/core/records/custom_data/custom_data_map.h"
#include "vorn/core/records/custom_data/example_custom_data.h"
#include "vorn/ui/examples/example_executer.h"

namespace vorn {
namespace {

TEST(ExampleExecuter, TakesOnlyAWholeDecimalInteger)
{
    // The whole text must be a number: "12a" is refused although it starts with one, and the last
    // entry is too large for a 32-bit int.
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"150", 150},
        {"-20", -20},
        {"0", 0},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {" 5", std::nullopt},
        {"1.5", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ExampleExecuter::ParseInteger(text), expected) << '"' << text << '"';
    }
}

class ExamplesScene : public support::BackendTest {
protected:
    void SetUp() override
    {
        SignInAs("nell");
        LoadScene("VornExamples");
        Settle();
    }
};

TEST_F(ExamplesScene, AddsExperienceOnlyForANumber)
{
    // Both refused texts come before the valid one, so the list of sent requests must still be
    // empty afterwards.
    for (const char* text : {"", "lots"}) {
        Tap("expInput");
        Type(text);
        Tap("Add");
        Settle();
    }
    EXPECT_THAT(link->Sent("AddExperienceToPlayer"), testing::IsEmpty());
    EXPECT_EQ(profile.CachedLevelInfo().CurrentExp, 0);

    Tap("expInput");
    Type("150");
    Tap("Add");
    Settle();
    EXPECT_TRUE(Shows("You are successful add exp points"));
    // The cached level started at 0, so 0 + 150 = 150 also shows that the earlier attempts added
    // nothing.
    EXPECT_EQ(profile.CachedLevelInfo().CurrentExp, 150);
}

TEST(ExampleCustomData, IsReadByItsClassName)
{
    SwordData sword;
    sword.Attack = 12;
    sword.Hand = SwordHand::TWO_HAND_WEAPON;
    const auto fields = CustomDataClass::Read("SwordData", JsonPlugin::ToJson(sword));
    ASSERT_TRUE(fields.has_value());
    EXPECT_EQ(std::get<int>(fields->at("Attack")), 12);
    // An enum value is read back as its name, while a number stays an int; std::get throws if the
    // field holds another type.
    EXPECT_EQ(std::get<std::string>(fields->at("Hand")), "TWO_HAND_WEAPON");
    EXPECT_TRUE(CustomDataClass::Read("TitleDataExample3", "{\"EnemyList\":[\"a\"]}"));
}

}  // namespace
}  // namespace vorn
