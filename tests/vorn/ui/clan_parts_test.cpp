/*
 * Tests single parts of the clan screens without the backend fixture: the layered crest editor,
 * and the rows for tasks, members and storage. The editor is loaded with short lists and checked
 * through its previews and through the crest it hands back. Rows are used again for other entries
 * while a list scrolls, so most of the row tests draw one entry after another in the same row and
 * look for anything left over from the first.
 */
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "support/game_test.h"
#include "support/row_look.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/clan/clan_avatar_selector.h"
#include "vorn/ui/clan/clan_item_slot.h"
#include "vorn/ui/clan/clan_members.h"
#include "vorn/ui/clan/clan_tasks_screen.h"

namespace vorn {
namespace {

// Any scene name under the prefix gives an empty item, so taps find nothing but the part that the
// test itself creates.
const engine::TemplateProvider scenes("ClanPartScenes/", [](std::string_view) {
    return engine::Template::FromText("import QtQuick; Item {}");
});

/// The layered crest editor, which the game's icon table does not use, with three short lists.
class LayeredCrestEditor : public support::GameTest {
protected:
    void SetUp() override
    {
        LoadScene("ClanPartScenes/Plain");
        editor = Instantiate(R"(import QtQuick; import "vorn/clan"; AvatarEditor {})");
        selector = editor.GetComponentInChildren<ComplexAvatarSelector>();
        // Switched on by hand, as the game's own icon table has no use for this selector. The
        // frame after it runs before any test loads or taps.
        selector->Self().SetActive(true);
        RunFrames(1);
    }

    ui::Image Preview(std::string_view name) const { return editor.Find(name).As<ui::Image>(); }

    // Reads the game's own table, so the tests follow a change of its colours. An index outside
    // the table throws.
    base::Color Colour(int index) const
    {
        return VornScriptable::Get<ClanIcons>().ColorsToSet.at(index);
    }

    // Order matters: the first entry of each list is the fallback, and the arrows step through the
    // lists in this order.
    const std::vector<IconData> shapes{{"disc", "Glyphs/hexagon"}, {"plate", "Glyphs/shield"}};
    const std::vector<IconData> rims{{"thin", "Glyphs/hexagon-outline"}, {"bold", "Glyphs/star"}};
    const std::vector<IconData> emblems{{"fire", "Glyphs/fire"}};
    engine::Object editor;
    engine::Ref<ComplexAvatarSelector> selector;
};

TEST_F(LayeredCrestEditor, StartsFromTheCrestAndFallsBackToTheFirstPictureOfEachLayer)
{
    // The highest valid index, so the test also covers the end of the colour table.
    const int last = static_cast<int>(VornScriptable::Get<ClanIcons>().ColorsToSet.size()) - 1;
    ClanAvatarInfo crest;
    crest.ComplexBackground = ColorAvatar{"plate", last};
    // No rim has this id. The picture falls back to the first rim, "thin", while the colour 2 is
    // kept.
    crest.ComplexForeground = ColorAvatar{"gone", 2};
    selector->Load(shapes, rims, emblems, crest);

    EXPECT_EQ(Preview("backPreview").GetSprite(), "Glyphs/shield");
    EXPECT_EQ(Preview("backPreview").GetColor(), Colour(last));
    const ClanAvatarInfo read = selector->GetAvatarInfo();
    EXPECT_EQ(read.ComplexBackground, (ColorAvatar{"plate", last}));
    EXPECT_EQ(read.ComplexForeground, (ColorAvatar{"thin", 2}));
    // The crest names no emblem at all, so this layer takes the first picture and colour 0.
    EXPECT_EQ(read.ComplexEmblem, (ColorAvatar{"fire", 0}));
    EXPECT_EQ(read.SimpleIconID, "");
}

TEST_F(LayeredCrestEditor, ArrowsAndColoursChangeOnlyTheLayerOfTheChosenTab)
{
    // With no crest given, each layer starts at its first picture and at colour 0.
    selector->Load(shapes, rims, emblems, std::nullopt);
    Tap("crestLeft");  // Already at the first shape.
    EXPECT_EQ(selector->GetAvatarInfo().ComplexBackground->AvatarID, "disc");
    Tap("crestRight");
    Tap("crestRight");  // No further than the last.
    EXPECT_EQ(selector->GetAvatarInfo().ComplexBackground->AvatarID, "plate");

    Tap("rimTab");
    // Counts from one, so the fourth button sets the colour with index 3.
    Tap("colorButton #4");
    Tap("crestRight");
    EXPECT_EQ(Preview("forePreview").GetSprite(), "Glyphs/star");
    EXPECT_EQ(Preview("forePreview").GetColor(), Colour(3));
    // The first layer keeps colour 0, and below also the "plate" picked before the tab changed.
    // This shows that neither arrows nor colours reach beyond the chosen tab.
    EXPECT_EQ(Preview("backPreview").GetColor(), Colour(0));
    const ClanAvatarInfo read = selector->GetAvatarInfo();
    EXPECT_EQ(read.ComplexBackground, (ColorAvatar{"plate", 0}));
    EXPECT_EQ(read.ComplexForeground, (ColorAvatar{"bold", 3}));
}

class ClanTaskRow : public support::GameTest {
protected:
    void SetUp() override { LoadScene("ClanPartScenes/Plain"); }

    /// Draws a task in the given state and names the buttons that it shows.
    std::vector<std::string> ButtonsOf(bool available, bool complete)
    {
        // A new row for each state, so nothing drawn for an earlier state can influence the
        // result.
        const engine::Object row =
            Instantiate(R"(import QtQuick; import "vorn/clan"; ClanTaskRow {})");
        VornClanTask task;
        task.Title = "Own the night";
        task.Type = TaskType::STEPS;
        task.Steps = 20;
        // The progress is 20 of 20 in each case and only the two flags vary. A full count without
        // the complete flag therefore still offers to add a point.
        task.TaskState =
            BaseTaskState{.IsComplete = complete, .CurrentStep = 20, .IsAvailable = available};
        row.GetComponent<ClanTaskSlotUI>()->Display(task);
        std::vector<std::string> shown;
        for (const char* name : {"addPoint", "lockButton", "doneMark"}) {
            if (row.Find(name).ActiveSelf()) shown.emplace_back(name);
        }
        // Removes the row and lets a frame pass before the next call creates another.
        row.Destroy();
        RunFrames(1);
        return shown;
    }
};

TEST_F(ClanTaskRow, ShowsOneButtonForEachStateAndNoClaim)
{
    EXPECT_THAT(ButtonsOf(true, false), testing::ElementsAre("addPoint"));
    EXPECT_THAT(ButtonsOf(false, false), testing::ElementsAre("lockButton"));
    EXPECT_THAT(ButtonsOf(true, true), testing::ElementsAre("doneMark"));
    // A task that is complete but not available shows none of the three, neither the lock nor the
    // done mark.
    EXPECT_THAT(ButtonsOf(false, true), testing::IsEmpty());
}

TEST_F(ClanTaskRow, ARowThatShowedAnotherTaskLooksAsANewRowWould)
{
    // The two tasks differ in type, state and progress, and only this one has a description.
    // Whatever the row fails to reset between them therefore shows up as a difference.
    VornClanTask done;
    done.ID = "races";
    done.Title = "Own the night";
    done.Description = "Race twenty times";
    done.Type = TaskType::TIERED;
    done.TaskState = BaseTaskState{.IsComplete = true, .CurrentStep = 20, .IsAvailable = true};
    VornClanTask locked;
    locked.ID = "drifts";
    locked.Title = "Smoke show";
    locked.Type = TaskType::STEPS;
    locked.Steps = 5;
    locked.TaskState = BaseTaskState{.CurrentStep = 2};
    const auto row =
        engine::Template::FromText(R"(import QtQuick; import "vorn/clan"; ClanTaskRow {})");
    // Checked in both directions, since a row may turn a part on for one task and forget to turn
    // it off for the other.
    EXPECT_THAT(support::RecycledRowFaults(*this, row, done, locked), testing::IsEmpty());
    EXPECT_THAT(support::RecycledRowFaults(*this, row, locked, done), testing::IsEmpty());
}

TEST_F(ClanTaskRow, AMemberRowThatShowedThePlayerShowsAnotherMemberAsANewRowWould)
{
    ClanMemberUIRequest own;
    own.ClanMember.ProfileID = VornModule::Get<VornProfileModule>().ProfileID();
    own.ClanMember.RoleName = "Owner";
    own.ClanMember.ProfileEntity.DisplayName = "Nell";
    own.ClanMember.ProfileEntity.Level = EntityLevelInfo{.Level = 7};
    // Has no level set, so the 7 of the player's own row must not stay behind.
    ClanMemberUIRequest other;
    // Built from the player's own id with a suffix, so the two can never be equal, whatever id the
    // test profile has.
    other.ClanMember.ProfileID = own.ClanMember.ProfileID + "-rival";
    other.ClanMember.RoleName = "Member";
    other.ClanMember.ProfileEntity.DisplayName = "Bo";
    const auto row =
        engine::Template::FromText(R"(import QtQuick; import "vorn/clan"; MemberRow {})");
    EXPECT_THAT(support::RecycledRowFaults(*this, row, own, other), testing::IsEmpty());
    EXPECT_THAT(support::RecycledRowFaults(*this, row, other, own), testing::IsEmpty());
}

TEST_F(ClanTaskRow, AStorageRowThatShowedAConsumableShowsAPlainItemAsANewRowWould)
{
    VornInventoryItem consumable;
    consumable.InstanceID = "i1";
    consumable.ItemID = "street_tyres";
    consumable.DisplayName = "Street tyres";
    consumable.IsConsumable = true;
    consumable.Count = 3;
    // Not marked as consumable, yet with a count of 2 against 3, so both the consumable's extras
    // and its number have to go.
    VornInventoryItem plain;
    plain.InstanceID = "i2";
    plain.ItemID = "sport_turbo";
    plain.DisplayName = "Sport turbo";
    plain.Count = 2;
    const auto row =
        engine::Template::FromText(R"(import QtQuick; import "vorn/clan"; ClanItemSlot {})");
    EXPECT_THAT(support::RecycledRowFaults(*this, row, consumable, plain), testing::IsEmpty());
}

}  // namespace
}  // namespace vorn
