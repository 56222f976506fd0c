/*
 * Checks how DrawingLibrary composes a picture from layers and a palette, and that the game's
 * content holds the icons whose paths are formatted from enum names. The composing tests go
 * through one helper with a tiny sheet of its own, so they don't depend on real drawings. The
 * content tests walk through the enums, so a newly added value without an icon fails by its path.
 */
#include <gmock/gmock.h>

#include "base/content.h"
#include "cars/model/owned/car_design.h"
#include "cars/model/types/car_component_type.h"
#include "cars/model/types/part_type.h"
#include "core/model/currency.h"
#include "core/model/drop_prize.h"
#include "core/model/fuel_type.h"
#include "core/model/team_names.h"
#include "forge/art/pictures/drawing_library.h"
#include "garage/model/loot_box_type.h"
#include "menu/model/reward_progress.h"

namespace forge {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Parsing happens in here too, so a fault in the layers or colours is thrown from the same call as
// one found while composing.
std::string Compose(std::string_view layers, std::string_view colours)
{
    DrawingLibrary library;
    library.AddSheet(R"svg(<svg>
        <linearGradient id="paint"><stop stop-color="var(--main)"/></linearGradient>
        <g id="car"><path fill="url(#paint)"/></g>
        <g id="unused"/>
    </svg>)svg",
                     "sheet.svg");
    return library.Compose({"Test", ParseLayers(layers), ParsePalette(colours)});
}

template <class Enum>
void ExpectPictures(std::string_view pathFormat)
{
    for (const Enum value : base::EnumValues<Enum>()) {
        const std::string_view name = base::EnumName(value);
        // None stands for no value and needs no picture.
        if (name == "None") continue;
        const std::string path = fmt::format(fmt::runtime(pathFormat), name);
        EXPECT_TRUE(base::FindContent("icons/" + path + ".svg")) << path;
    }
}

TEST(Pictures, OnePieceKeepsTheColoursOfEachLayer)
{
    // Both layers use the same piece, yet the second sets its own main colour. Each layer's ids
    // therefore end in its number, 0 or 1, and the references follow: car.1 is filled from
    // paint.1, which is blue, while paint.0 stays red. With shared ids both cars would take one
    // gradient.
    EXPECT_THAT(
        Compose("car; car 10 20 1 main=#0000FF", "main=#FF0000"),
        AllOf(HasSubstr(R"(id="paint.0"><stop stop-color="#FF0000")"),
              HasSubstr(R"(id="paint.1"><stop stop-color="#0000FF")"),
              HasSubstr(R"(id="car.1"><path fill="url(#paint.1))"), Not(HasSubstr("unused"))));
}

TEST(Pictures, AFaultyRecipeSaysWhatIsWrong)
{
    const struct {
        const char* layers;
        const char* colours;
        const char* message;
    } cases[] = {
        {"van", "main=#FF0000", "picture Test: no piece \"van\""},
        {"car", "", "picture Test: no colour \"main\""},
        {"car 10 20", "main=#FF0000", "needs x, y and a scale"},
        {"car", "red", "is not name=value"},
    };
    for (const auto& fault : cases) {
        // The call sits in a lambda so that the matcher can run it and catch the error; the
        // message needs to contain the given text, not equal it.
        EXPECT_THAT([&] { Compose(fault.layers, fault.colours); },
                    ThrowsMessage<base::ContentError>(HasSubstr(fault.message)));
    }
}

TEST(Pictures, EveryNameThatTheGameFormatsHasOne)
{
    ExpectPictures<core::BuyType>("Currency/{}");
    ExpectPictures<core::DropPrize>("Prizes/{}");
    ExpectPictures<core::FuellType>("Fuel/{}");
    ExpectPictures<core::PlayerTeamNames>("PlayerTeams/{}");
    ExpectPictures<menu::DailyRewardPrizeType>("Prizes/{}");
    ExpectPictures<garage::LootBoxType>("LootBox/{}LootBoxTop");
    ExpectPictures<garage::LootBoxType>("Blueprints/Holder/{}Blueprints");
    ExpectPictures<cars::CarComponentType>("Components/{}");
    ExpectPictures<cars::PartType>("Parts/{}/4");
    ExpectPictures<cars::MaterialType>("Swatches/{}");
    for (const std::string path : {"RankIcons/150", "Opponents/9/59", "0/Vargas", "9/Phantom"}) {
        EXPECT_TRUE(base::FindContent("icons/" + path + ".svg")) << path;
    }
}

}  // namespace
}  // namespace forge
