/*
 * Keeps the catalog cache and runs purchases and grants against it. Sign-in data and full fetches
 * pass through the same parsing steps, which rebuild the typed lists and add to a dictionary by
 * id. A purchase starts from a cached entry, while a grant consults the cache only to see whether
 * a pack is involved. When either succeeds for the player who is still signed in, the inventory
 * and currency modules are told, so that their caches follow the server.
 */
#include "vorn/economy/items/items_module.h"

#include <algorithm>

#include "vorn/core/inventory_conversion.h"
#include "vorn/core/package.h"
#include "vorn/core/records/common/categories.h"
#include "vorn/core/records/common/lists.h"
#include "vorn/core/records/items/backend_utils.h"
#include "vorn/economy/currency/currency_module.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/economy/items/fab_items.h"
#include "vorn/modules/auth/auth_module.h"
#include "vorn/modules/profile/profile_module.h"

namespace vorn {
namespace {

// Stores a separate copy of each entry under its id and replaces an earlier one. Whoever still
// holds the old shared pointer keeps the old copy intact. Making the copy as the concrete Entry
// preserves its dynamic type, on which CurrenciesDeliveredWith relies.
template <class Entry>
void Index(const std::vector<Entry>& entries, CatalogEntryMap& byID)
{
    for (const Entry& entry : entries) {
        byID.insert_or_assign(entry.ItemID, std::make_shared<Entry>(entry));
    }
}

VornError ItemNotFound()
{
    return {.FabCode = services::BackendCode::kItemNotFound,
            .VornCode = ErrorCode::ITEM_NOT_FOUND,
            .Message = "This item is not in the catalog"};
}

}  // namespace

CurrencyAmounts CurrenciesDeliveredWith(const VornBaseItem& entry)
{
    // The cast gives null for items and lootboxes, which then yield an empty map.
    const auto* pack = dynamic_cast<const VornItemPack*>(&entry);
    return pack ? pack->PackCurrecnies : CurrencyAmounts{};
}

void VornItemsModule::Init()
{
    fabItems = &FabExecuter::Get<FabItems>();
    profile = &Get<VornProfileModule>();
    Get<VornAuthModule>().OnLoginEvent.Add({this, &VornItemsModule::OnPlayerLogined});
    // Gives code outside this module a way to look up entries by id. The lookup captures this
    // module, so it may run only while the module exists.
    Package::Current().findCatalogEntry = [this](const std::string& itemID) {
        return GetFromCache(itemID);
    };
}

void VornItemsModule::OnLogout()
{
    allItems.clear();
    allPacks.clear();
    allLootboxes.clear();
    // Nothing else empties the dictionary; a refresh of the catalog only adds and overwrites
    // entries.
    itemsDictionary.clear();
    itemCategories.clear();
    packCategories.clear();
    lootboxCategories.clear();
}

void VornItemsModule::OnPlayerLogined(const VornLoginResult& login)
{
    // The sign-in may come without a catalog, in which case the lists stay as they are until
    // FetchAll fills them. The categories are read either way.
    if (login.ItemsResult) ParseItems(*login.ItemsResult);
    ParseCategories(login.ItemsCategoryData);
}

std::shared_ptr<const VornBaseItem> VornItemsModule::GetFromCache(const std::string& itemID) const
{
    // Find gives a pointer to the stored shared pointer, or null. Returning a copy of the shared
    // pointer keeps the entry alive for the caller, even across a sign-out.
    const auto* entry = base::Find(itemsDictionary, itemID);
    return entry ? *entry : nullptr;
}

// Replaces both tables whole. It has to run before ParseItems, because ToItem looks up each
// entry's recipe and upgrades in them.
void VornItemsModule::ParseMetaData(const VornRecipeContainer& newRecipes,
                                    const VornItemUpgradesContainer& newUpgrades)
{
    recipes = newRecipes;
    upgrades = newUpgrades;
}

bool VornItemsModule::IsItemsFromPack(const std::vector<std::string>& itemIDs) const
{
    // Looks only through the current packs, not the dictionary, so a pack that the catalog has
    // dropped does not count. With packs P1 and P2 cached, the ids {A, P2} give true, while {A} or
    // an empty list gives false.
    return std::ranges::any_of(
        allPacks, [&](const VornItemPack& pack) { return Contains(itemIDs, pack.ItemID); });
}

void VornItemsModule::ParseItems(const services::CatalogListing& listing)
{
    allItems.clear();
    allPacks.clear();
    allLootboxes.clear();
    for (const services::CatalogEntry& entry : listing.Entries) {
        // The three tests are independent: an entry that matches none of them is left out of the
        // cache.
        if (BackendUtils::IsItem(entry)) allItems.push_back(ToItem(entry));
        if (BackendUtils::IsPack(entry)) allPacks.push_back(BackendUtils::ToVornPack(entry));
        if (BackendUtils::IsLootbox(entry))
            allLootboxes.push_back(BackendUtils::ToVornLootbox(entry));
    }
    // Runs once the lists are complete. Should an id occur in more than one list, the later call
    // wins, so a lootbox would replace an item.
    Index(allItems, itemsDictionary);
    Index(allPacks, itemsDictionary);
    Index(allLootboxes, itemsDictionary);
}

void VornItemsModule::ParseCategories(const base::OrderedMap<std::string, std::string>& stored)
{
    // A missing key or text that does not parse leaves the current list untouched, so a partial
    // reply updates just the kinds that it carries.
    const auto read = [&stored](const char* key, std::vector<std::string>& names) {
        const std::string* text = base::Find(stored, key);
        if (!text) return;
        if (const auto categories = JsonPlugin::FromJson<Categories>(*text))
            names = categories->List;
    };
    read(TitleKeys::ItemsCategoriesKey, itemCategories);
    read(TitleKeys::PackCategoriesKey, packCategories);
    read(TitleKeys::LootboxesCategoriesKey, lootboxCategories);
}

VornItem VornItemsModule::ToItem(const services::CatalogEntry& entry) const
{
    return BackendUtils::ToVornItem(entry, recipes.GetRecipe(entry.ItemID),
                                    upgrades.GetUpdgrades(entry.ItemID));
}

// Any type besides these three yields an empty list rather than an error.
std::vector<std::string> VornItemsModule::GetCategoryFromType(ItemType type) const
{
    if (type == ItemType::ITEMS) return itemCategories;
    if (type == ItemType::PACKS) return packCategories;
    if (type == ItemType::LOOT_BOXES) return lootboxCategories;
    return {};
}

void VornItemsModule::FetchAll(Completion<VornFetchAllResult> done)
{
    const auto onReply = [this, done](const FunctionFetchItemsResult& reply) {
        // The tables must be in place before the items are parsed, and the result is assembled
        // last, from the refreshed members. As nothing is changed before the reply, a failed fetch
        // leaves the cache as it was.
        ParseMetaData(reply.Recipes, reply.Upgrades);
        ParseItems(reply.ItemsResult);
        ParseCategories(reply.Categories);
        Succeed(done, {.Items = allItems,
                       .Packs = allPacks,
                       .Lootboxes = allLootboxes,
                       .Recipes = recipes,
                       .Upgrades = upgrades,
                       .ItemsCategories = itemCategories,
                       .PacksCategories = packCategories,
                       .LootboxCategories = lootboxCategories});
    };
    fabItems->FetchItems({this, onReply}, FailWith(done));
}

void VornItemsModule::GetCategories(ItemType type, Completion<VornGetCategoriesResult> done)
{
    const auto onReply = [this, type, done](const FunctionGetCategoriesResult& reply) {
        // The reply covers every kind, so all of them are stored, although the caller gets back
        // only the type it asked for.
        ParseCategories(reply.CategoriesData);
        Succeed(done, {.Categories = GetCategoryFromType(type)});
    };
    fabItems->GetCategories({this, onReply}, FailWith(done));
}

void VornItemsModule::GetVornItems(const VornGetItemsRequest& request,
                                   Completion<VornGetItemsResult> done)
{
    const auto onReply = [this, type = request.ItemType,
                          done](const FunctionGetItemsResult& reply) {
        VornGetItemsResult result;
        for (const services::CatalogEntry& entry : reply.ItemsResult.Entries) {
            // The requested type, not the entry itself, decides which list is filled, so the other
            // two stay empty. The entries go only to the caller; neither the lists nor the
            // dictionary change.
            if (type == ItemType::ITEMS) result.Items.push_back(ToItem(entry));
            if (type == ItemType::PACKS) result.Packs.emplace_back(entry);
            if (type == ItemType::LOOT_BOXES) result.Lootboxes.emplace_back(entry);
        }
        Succeed(done, std::move(result));
    };
    fabItems->GetItems(request.ItemType, request.SpecificCategory, {this, onReply}, FailWith(done));
}

void VornItemsModule::GetVornItemByID(const std::string& itemID, Completion<VornGetItemResult> done)
{
    const auto onReply = [this, done](const FunctionGetItemByIDResult& reply) {
        const services::CatalogEntry& entry = reply.FabItem;
        // Sets exactly one of the three fields. The order matters, since the pack is the fallback
        // for whatever is neither an item nor a lootbox.
        if (BackendUtils::IsItem(entry)) return Succeed(done, {.Item = ToItem(entry)});
        if (BackendUtils::IsLootbox(entry)) return Succeed(done, {.Lootbox = VornLootbox(entry)});
        Succeed(done, {.Pack = VornItemPack(entry)});
    };
    fabItems->GetItemByID(itemID, {this, onReply}, FailWith(done));
}

void VornItemsModule::PurchaseVornItemWithCurrency(
    const std::string& itemID, const std::string& currencyCode, int currencyValue,
    Completion<VornPurchaseItemWithCurrencyResult> done)
{
    // The cached entry supplies the type, which decides on the pack follow-up, and the currencies
    // to fall back on. Without it the request cannot be built, so an unknown id fails before
    // anything is sent.
    const auto entry = GetFromCache(itemID);
    if (!entry) return FailWith(done)(ItemNotFound());

    const FabPurchaseRequest request{.ProfileID = profile->ProfileID(),
                                     .ItemID = itemID,
                                     .CurrencyCode = currencyCode,
                                     .CurrencyValue = currencyValue,
                                     .ItemType = entry->Type};
    // Without the pack's follow-up, the cached entry tells which balances the purchase changed.
    const auto onPurchase = [this, request, delivered = CurrenciesDeliveredWith(*entry), done](
                                const services::PurchaseReply& purchase,
                                const FunctionPostPurchaseResult& contents) {
        const auto result = Succeeded<VornPurchaseItemWithCurrencyResult>(
            {.ItemID = request.ItemID,
             .PurchasedInstances = BackendUtils::ToVornInventoryItems(purchase.Instances),
             .PurchasedCurrencies = contents.PurchasedCurrencies,
             .PriceCode = request.CurrencyCode,
             .PriceValue = request.CurrencyValue});
        // The buyer hears of the purchase in any case. The profile id was recorded when the
        // request was made, so if another player has signed in since then, the events and caches
        // are left alone.
        done(result);
        if (!profile->IsOwn(request.ProfileID)) return;
        // Suppose the cached pack holds 50 of a currency and its report fails: PurchasedCurrencies
        // is then empty, and the 50 from the cache is announced instead. The result given to the
        // callback still shows no currencies.
        AnnouncePurchase(
            result, result.PurchasedCurrencies.empty() ? delivered : result.PurchasedCurrencies);
    };
    fabItems->PurchaseItem(request, {this, onPurchase}, FailWith(done));
}

// Listeners of OnItemPurchased run before the inventory receives the new instances, so they should
// take these from the event's argument and not from the cache. The price currency is always
// announced, the delivered ones only when there are any.
void VornItemsModule::AnnouncePurchase(const VornPurchaseItemWithCurrencyResult& purchase,
                                       const CurrencyAmounts& delivered)
{
    OnItemPurchased(purchase);
    Get<VornInventoryModule>().AddRequest(purchase.PurchasedInstances);
    auto& currency = Get<VornCurrencyModule>();
    currency.ChangeRequest(purchase.PriceCode);
    if (!delivered.empty()) currency.ChangeRequest(delivered);
}

void VornItemsModule::GrantItem(const std::string& itemID, Completion<VornGrantItemsResult> done)
{
    GrantItemToProfile(profile->ProfileID(), itemID, done);
}

void VornItemsModule::GrantItems(const std::vector<std::string>& itemIDs,
                                 Completion<VornGrantItemsResult> done)
{
    GrantItemsToProfile(profile->ProfileID(), itemIDs, done);
}

// Wraps the id in a list of one, so all four grant calls end in GrantItemsToProfile and share its
// handling of the reply.
void VornItemsModule::GrantItemToProfile(const std::string& profileID, const std::string& itemID,
                                         Completion<VornGrantItemsResult> done)
{
    GrantItemsToProfile(profileID, {itemID}, done);
}

void VornItemsModule::GrantItemsToProfile(const std::string& profileID,
                                          const std::vector<std::string>& itemIDs,
                                          Completion<VornGrantItemsResult> done)
{
    const auto onReply = [this, profileID, done](const FunctionGrantItemsResult& reply) {
        const auto result = Succeeded<VornGrantItemsResult>(
            {.TargetID = profileID,
             .GrantedInstances = BackendUtils::ToVornInventoryItems(reply.GrantedInstances),
             .GrantedCurrencies = reply.GrantedCurrencies});
        // A grant to somebody else must not reach the caches, which describe the signed-in player.
        // Here the caches are updated first, then the event fires and the callback comes last, so
        // both find the granted items already handed to the inventory.
        if (profile->IsOwn(profileID)) {
            Get<VornInventoryModule>().AddRequest(result.GrantedInstances);
            if (!result.GrantedCurrencies.empty()) {
                Get<VornCurrencyModule>().ChangeRequest(result.GrantedCurrencies);
            }
            OnItemGranted(result);
        }
        done(result);
    };
    // Whether a pack is among the ids is worked out from the cache as the request is sent, so a
    // pack that is not cached is sent as an ordinary item.
    fabItems->GrantItems(profileID, itemIDs, IsItemsFromPack(itemIDs), {this, onReply},
                         FailWith(done));
}

}  // namespace vorn
