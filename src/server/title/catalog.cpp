/*
 * Turns currencies.csv, drop_tables.csv and catalog.csv into one Catalog and answers look-ups in
 * it. Load reads them in an order that lets a row be checked against what is already there:
 * currencies, then drop tables, then entries, and last the items that the drops name. ReadEntry
 * builds one entry with the help of ReadItems, ReadDropTables and ReadAmounts, and a wrong cell
 * ends the load through row.Fail. Find and FindCurrency hand out pointers into the vectors, so
 * such a pointer must not be kept across a change to them.
 */
#include "server/title/catalog.h"

#include <algorithm>
#include <climits>

#include "server/title/title_files.h"
#include "vorn/core/records/common/keys.h"
#include "vorn/core/records/common/lists.h"
#include "vorn/core/records/custom_data/custom_data_bases.h"
#include "vorn/core/records/json/json_plugin.h"

namespace server {
namespace {

using Names = std::vector<std::string>;
using Amounts = base::OrderedMap<std::string, std::uint32_t>;

// The words of the "traits" column. Each sets a flag in the custom data; Stackable and Tradable
// also set fields of the entry itself.
NAMED_ENUM(Trait, Equippable, Stackable, Tradable, Recipe);

constexpr char kDefaultItemClass[] = "VornDefaultData";
constexpr int kMaxWeight = 1'000'000;

/// Only earlier rows can be named, so no pack can hold itself.
Names ReadItems(const Catalog& catalog, const base::TableRow& row)
{
    const Names items = row.GetOr<Names>("items", {});
    for (const std::string& item : items) {
        if (!catalog.Find(vorn::CatalogKeys::ItemsCatalogID, item))
            row.Fail("items", item + " is not in an earlier row");
    }
    return items;
}

// Row order does not matter here, unlike in ReadItems: Load has read the whole file of drop tables
// before the first entry.
Names ReadDropTables(const Catalog& catalog, const base::TableRow& row)
{
    const Names tables = row.GetOr<Names>("drops", {});
    for (const std::string& table : tables) {
        if (!catalog.dropTables.contains(table)) row.Fail("drops", table + " is not a drop table");
    }
    return tables;
}

services::CatalogEntry ReadEntry(const Catalog& catalog, const base::TableRow& row)
{
    const auto traits = row.GetOr<std::vector<Trait>>("traits", {});
    services::CatalogEntry entry{.ItemID = row.Text("id"),
                                 .CatalogID = row.Text("catalog"),
                                 .DisplayName = row.Text("name"),
                                 .Description = row.Text("description"),
                                 .ItemClass = row.GetOr<std::string>("class", kDefaultItemClass),
                                 .Tags = row.GetOr<Names>("tags", {}),
                                 .Prices = catalog.ReadAmounts(row, "prices"),
                                 .IsStackable = vorn::Contains(traits, Trait::Stackable),
                                 .IsTradable = vorn::Contains(traits, Trait::Tradable)};
    // The pair of catalog and item ID must be unique; the same item ID may stand in two catalogs.
    if (catalog.Find(entry.CatalogID, entry.ItemID)) row.Fail("id", "is used twice");

    // Consumable must exist before either limit is written to it. With neither column the entry
    // has none.
    if (row.Has("uses") || row.Has("seconds")) entry.Consumable.emplace();
    if (row.Has("uses")) entry.Consumable->UsageCount = row.GetInRange("uses", 1, INT_MAX);
    if (row.Has("seconds")) entry.Consumable->UsagePeriod = row.GetInRange("seconds", 1, INT_MAX);
    if (entry.IsStackable && !row.Has("uses")) row.Fail("uses", "is needed to count a stack");

    const auto kind = row.Get<vorn::ItemType>("kind");
    // Read for each kind, so a malformed cell fails the load even where the kind has no place for
    // the amounts.
    const Amounts currencies = catalog.ReadAmounts(row, "currencies");
    if (kind == vorn::ItemType::PACKS) entry.Bundle = {ReadItems(catalog, row), currencies};
    if (kind == vorn::ItemType::LOOT_BOXES)
        entry.Container = {ReadDropTables(catalog, row), ReadItems(catalog, row), currencies};

    // The flags that the entry has no field for travel in this packed text. CheckCrafting in
    // title.cpp unpacks it again to find the Recipe trait.
    entry.CustomData = vorn::JsonPlugin::ToJsonCompress(
        vorn::VornItemCustomData{.IsEquippable = vorn::Contains(traits, Trait::Equippable),
                                 .IsConsumable = row.Has("uses"),
                                 .IsStackable = entry.IsStackable,
                                 .IsTradable = entry.IsTradable,
                                 .IsRecipe = vorn::Contains(traits, Trait::Recipe),
                                 .ItemType = kind});
    return entry;
}

}  // namespace

Catalog Catalog::Load(const std::filesystem::path& folder)
{
    Catalog catalog;
    for (const auto& row : files::Table(folder / "currencies.csv")) {
        catalog.currencies.push_back(row.As<Currency>());
    }
    // Kept in a variable because it is walked twice: loot boxes need the tables before the entries
    // are read, but the items in the tables can be checked only afterwards.
    const base::Table drops = files::Table(folder / "drop_tables.csv");
    for (const auto& row : drops) {
        // The first row of a table creates it and later ones append, so the rows of one table need
        // not be adjacent.
        catalog.dropTables[row.Text("table")].push_back(
            {row.Text("item"), row.GetInRange("weight", 1, kMaxWeight)});
    }
    for (const auto& row : files::Table(folder / "catalog.csv")) {
        catalog.entries.push_back(ReadEntry(catalog, row));
    }
    for (const auto& row : drops) {
        if (!catalog.Find(vorn::CatalogKeys::ItemsCatalogID, row.Text("item")))
            row.Fail("item", "is not in the catalog");
    }
    return catalog;
}

const Currency* Catalog::FindCurrency(std::string_view code) const
{
    return vorn::FindBy(currencies, &Currency::code, code);
}

// Null when no entry has both IDs.
const services::CatalogEntry* Catalog::Find(std::string_view catalogID,
                                            std::string_view itemID) const
{
    const auto found = std::ranges::find_if(entries, [&](const services::CatalogEntry& entry) {
        return entry.ItemID == itemID && entry.CatalogID == catalogID;
    });
    return found == entries.end() ? nullptr : &*found;
}

// Copies the matching entries in table order; an unknown catalog gives an empty listing.
services::CatalogListing Catalog::Listing(std::string_view catalogID) const
{
    services::CatalogListing listing;
    for (const services::CatalogEntry& entry : entries) {
        if (entry.CatalogID == catalogID) listing.Entries.push_back(entry);
    }
    return listing;
}

Amounts Catalog::ReadAmounts(const base::TableRow& row, std::string_view column) const
{
    Amounts amounts;
    for (const std::string& text : row.GetOr<Names>(column, {})) {
        const Names words = base::Split(text, ' ');
        // "500 CR" splits into "500" and "CR" and gives 500. Any other number of words leaves the
        // amount empty, and the test below then stops before it touches words[1].
        const auto amount = words.size() == 2 ? base::ParseNumber<int>(words[0]) : std::nullopt;
        if (!amount || *amount < 0 || !FindCurrency(words[1])) {
            row.Fail(column, fmt::format("\"{}\" is not an amount of a currency", text));
        }
        // The amount was parsed as an int and is not negative, so the cast loses nothing. A
        // currency named twice in one cell keeps its last amount.
        amounts[words[1]] = static_cast<std::uint32_t>(*amount);
    }
    return amounts;
}

std::optional<std::string> Catalog::UnknownName(const vorn::RewardObject& reward) const
{
    // Loot boxes are entries of the item catalog too, so both lists go through the same look-up.
    // The first unknown name ends the search.
    for (const Names* items : {&reward.BundledItems, &reward.Lootboxes}) {
        for (const std::string& item : *items) {
            if (!Find(vorn::CatalogKeys::ItemsCatalogID, item)) return item;
        }
    }
    for (const auto& [code, amount] : reward.BundledVirtualCurrencies) {
        if (!FindCurrency(code)) return code;
    }
    return std::nullopt;
}

}  // namespace server
