/*
 * Covers the way from a catalog entry to an item, from there to a player's own instance, and on to
 * the text that players read. The fixture builds one tyre with three upgrade levels and serves it
 * through the package's lookup; Owned then makes instances that refer to it by ItemID alone. Tests
 * vary the instance's string data, because equipment, trading and upgrade state are all read from
 * there. The PlayerText tests need no catalog and check how text from players is escaped and
 * classified.
 */
#include <gmock/gmock.h>

#include "engine/ui/rich_text.h"
#include "vorn/core/inventory_conversion.h"
#include "vorn/core/package.h"
#include "vorn/core/records/inventory/results.h"
#include "vorn/core/records/items/backend_utils.h"
#include "vorn/core/text/chat_utils.h"
#include "vorn/core/text/text_utils.h"

namespace vorn {
namespace {

// Custom data class named by the fixture's ItemClass. Its own two fields are the ones that show up
// in the item's dictionary and readable text.
struct TyreData : VornItemCustomData {
    int Grip = 0;
    std::vector<std::string> Surfaces;

    DERIVED_RECORD_FIELDS(VornItemCustomData, Grip, Surfaces)
};

REGISTER_CUSTOM_DATA(TyreData);

constexpr char kTyreJson[] =
    R"({"IsEquippable":true,"IsTradable":true,"Grip":7,"Surfaces":["dry","wet"]})";

class Items : public testing::Test {
protected:
    Items()
    {
        // Level 0 to 1 lowers Defence and raises BlockChance, so one step shows a loss and a gain.
        // The last level is an empty object, whose fields fall back to defaults.
        auto levels = std::make_shared<UpgradeList>();
        for (const char* values :
             {R"({"Defence":10,"BlockChance":0.2})", R"({"Defence":7,"BlockChance":0.3})", "{}"}) {
            levels->push_back({{}, {"ArmorUpgradeData", values}});
        }
        // The lookup captures the shared pointer by value, which keeps the tyre alive after the
        // constructor returns. Any other id gives null, the case that the stray item below relies
        // on.
        const auto tyre = std::make_shared<VornItem>(entry, nullptr, levels);
        package.findCatalogEntry = [tyre](const std::string& id) {
            return id == "tyre" ? tyre : nullptr;
        };
    }

    static VornInventoryItem Owned(base::OrderedMap<std::string, std::string> data = {})
    {
        return BackendUtils::ToVornInventoryItem(
            {.InstanceID = "i1", .ItemID = "tyre", .Data = std::move(data)});
    }

    services::CatalogEntry entry{
        .ItemID = "tyre", .ItemClass = "TyreData", .CustomData = kTyreJson};
    Package package;
};

TEST_F(Items, CatalogEntriesReadPackedOrPlainCustomData)
{
    // The same entry is converted twice, first with plain JSON and then with the packed form, and
    // must give the same result.
    for (const std::string& text : {std::string(kTyreJson), Compressor::Compress(kTyreJson)}) {
        entry.CustomData = text;
        const auto item = BackendUtils::ToVornItem(entry, nullptr, nullptr);
        // The custom data says that the tyre is tradable, yet the item itself reports false; the
        // owned instance in the next test reports true. No upgrade list is passed, and the item is
        // not upgradable.
        EXPECT_TRUE(item.IsEquippable && !item.IsTradable && !item.IsUpgradable);
        EXPECT_EQ(item.Category, "undefined");
        // Four keys are in the JSON but two in the dictionary: Grip and Surfaces stay, the two
        // flags are left out.
        EXPECT_EQ(item.GetCustomDataAsDictionary().value().size(), 2u);
        EXPECT_EQ(BackendUtils::ToVornPack(entry).Type, ItemType::ITEMS);
    }
    // Text that is neither JSON nor packed does not stop the conversion. The type is still set,
    // and just the dictionary is missing.
    entry.CustomData = "neither";
    EXPECT_EQ(BackendUtils::ToVornLootbox(entry).Type, ItemType::LOOT_BOXES);
    EXPECT_FALSE(BackendUtils::ToVornPack(entry).GetCustomDataAsDictionary());
}

TEST_F(Items, AnInstanceTakesItsFlagsFromTheCatalogAndItsStateFromItsData)
{
    // Flags are stored as text: "True" counts as true in spite of its capital, and "maybe" counts
    // as false.
    const auto owned = Owned({{"IsEquipped", "True"}, {"IsInTrading", "maybe"}});
    EXPECT_TRUE(owned.IsTradable && owned.Equipped && !owned.IsInTrading);
    EXPECT_EQ(owned.PurchaseAction, PurchaseType::GRANTED);

    // With no catalog item behind it, the instance keeps its own class and answers the upgrade
    // questions with nothing instead of failing.
    auto stray = BackendUtils::ToVornInventoryItem(
        {.ItemID = "gone", .ItemClass = "Own", .RemainingUses = 3, .UnitCurrency = "CR"});
    EXPECT_TRUE(!stray.BaseItem && !stray.IsMaxUpgrade() && !stray.GetCurrentUpgradeData());
    EXPECT_EQ(stray.ItemClass, "Own");
    EXPECT_EQ(stray.PurchaseAction, PurchaseType::PURCHASED);
    // Five uses are asked of an item that has three. The count ends at 1, not at zero or below.
    stray.SpendCount(3);
    stray.SpendCount(2);
    EXPECT_EQ(stray.Count, 1);

    stray.Type = ItemType::LOOT_BOXES;
    // One item falls into each view: equipped, plain, in trading and lootbox. AllItems gives 2,
    // because the item in trading and the lootbox are kept out of it.
    const VornGetInventoryResult inventory(
        {owned, Owned(), Owned({{"IsInTrading", "true"}}), stray}, "P1");
    EXPECT_EQ(inventory.AllItems().size(), 2u);
    for (const auto& view : {inventory.EquippedItems(), inventory.NonEquippedItems(),
                             inventory.IsInTradingItems(), inventory.Lootboxes()}) {
        EXPECT_EQ(view.size(), 1u);
    }
}

TEST_F(Items, AnUpgradeIndexNeverLeavesTheLevelList)
{
    // Three levels allow the indexes 0 to 2. A stored 5 is held at 2, while -3 and the unreadable
    // x both become 0.
    const struct {
        const char* stored;
        int current;
        bool isMax;
    } cases[] = {{"0", 0, false}, {"1", 1, false},  {"2", 2, true},
                 {"5", 2, true},  {"-3", 0, false}, {"x", 0, false}};
    for (const auto& [stored, current, isMax] : cases) {
        SCOPED_TRACE(stored);
        const auto item = Owned({{"UpgradeIndex", stored}});
        const UpgradeList& levels = *item.GetUpgradeList();
        // Addresses are compared, so the data must point into the item's own list and not at a
        // copy. At the last level the conditional below never forms the index 3.
        EXPECT_EQ(item.GetCurrentUpgradeData(), &levels[current]);
        EXPECT_EQ(item.GetNextUpgradeData(), isMax ? nullptr : &levels[current + 1]);
        EXPECT_EQ(item.IsMaxUpgrade(), isMax);
    }
}

TEST_F(Items, CustomDataReadsAsLinesWithTheChangeOfAnUpgrade)
{
    // Removes the white opening tags and all closing tags. The coloured openings around a change
    // remain, which is why the expected texts have tags that are never closed.
    const auto plain = [](std::string text) {
        for (const char* tag : {"<color=#FFFFFF><b>", "</b></color>"}) {
            text = base::ReplaceAll(text, tag, "");
        }
        return text;
    };
    using base::kWhite;
    EXPECT_EQ(plain(TextUtils::GetCustomDataAsReadableText(Owned(), kWhite, kWhite)),
              "Grip - 7\nSurfaces\n - dry\n - wet");
    // Going from level 0 to 1, Defence falls from 10 to 7 and gets a red -3, and BlockChance rises
    // from 0.2 to 0.3 and gets a green +0.1. Unchanged fields carry no mark.
    EXPECT_EQ(plain(TextUtils::GetNextUpgradeCustomDataAsReadableText(Owned(), kWhite, kWhite)),
              "Defence - 7 <color=#FF0000><b>-3\nChanceToDodge - 0\n"
              "BlockChance - 0.3 <color=#00FF00><b>+0.1\nLabel - ");
    // Index 2 is the last level, so there is no next one to describe.
    EXPECT_EQ(TextUtils::GetNextUpgradeCustomDataAsReadableText(Owned({{"UpgradeIndex", "2"}}),
                                                                kWhite, kWhite),
              "");
}

TEST_F(Items, AChatMessageGivesItsItemOrNothing)
{
    EXPECT_TRUE(
        ChatUtils::GetItem({.ContentRawData = R"({"ItemID":"tyre"})"}).value().IsEquippable);
    EXPECT_FALSE(ChatUtils::GetItem({.ContentRawData = "hello"}));
    EXPECT_FALSE(ChatUtils::GetSticker({}));
}

TEST(PlayerText, CannotInjectTags)
{
    const std::string line =
        ChatUtils::MarkNickName("</b>]<color=red>System") + ChatUtils::Literal("<i>free gems");
    // U+2060 is an invisible word joiner. It is removed before comparing, so the test does not
    // depend on where the escaping puts it. The bold pair around the name is the one real tag
    // left.
    EXPECT_EQ(base::ReplaceAll(ui::ToStyledText(line).value(), "\u2060", ""),
              "[<b>&lt;/b&gt;]&lt;color=red&gt;System</b>]&lt;i&gt;free gems");
}

TEST(PlayerText, LettersOfAnyScriptAreNotSpecial)
{
    EXPECT_FALSE(TextUtils::ContainSpecialSymbols("\u0218tefan9"));
    EXPECT_TRUE(TextUtils::ContainSpecialSymbols("a b"));
    // The byte 0xFF cannot occur in valid UTF-8, and text that holds it counts as special.
    EXPECT_TRUE(TextUtils::ContainSpecialSymbols("a\xFF"));
    // U+0218 is a capital S with a comma below and U+0219 its small form, so case is told apart
    // outside ASCII too.
    EXPECT_TRUE(TextUtils::ContainUpperCase("\u0218tefan"));
    EXPECT_FALSE(TextUtils::ContainUpperCase("\u0219tefan9"));
}

}  // namespace
}  // namespace vorn
