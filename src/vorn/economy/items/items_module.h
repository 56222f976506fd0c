/*
 * Declares the item catalog as an interface for its users and the module behind it. Cached getters
 * answer at once, the fetching calls go through IFabItems, and purchases and grants pass their
 * outcome on to the inventory and currency modules. The cache is filled at sign-in or by FetchAll
 * and emptied at sign-out, so its contents belong to one session.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "vorn/core/completion.h"
#include "vorn/core/records/items/results.h"
#include "vorn/core/vorn_module.h"

namespace vorn {

// Named here only for pointers and references, which keeps the backend and profile headers out of
// every file that includes this one.
class IFabItems;
class IProfile;
struct VornLoginResult;

using CatalogEntryMap = base::OrderedMap<std::string, std::shared_ptr<const VornBaseItem>>;
using CurrencyAmounts = base::OrderedMap<std::string, std::uint32_t>;

/// The currencies that a purchase of the entry delivers besides its items: those of a pack.
CurrencyAmounts CurrenciesDeliveredWith(const VornBaseItem& entry);

/// The item catalog: its cached copy, and buying and granting its entries.
class IVornItems {
public:
    // Fires only if the buyer is still the signed-in player when the reply arrives; the completion
    // of the call is informed regardless.
    base::Event<const VornPurchaseItemWithCurrencyResult&> OnItemPurchased;
    base::Event<const VornGrantItemsResult&> OnItemGranted;  ///< To the signed-in player.

    // The getters return references to the live cache. A refresh or a sign-out changes the
    // contents behind them, so copy whatever must outlast that.
    virtual const std::vector<VornItem>& AllItems() const = 0;
    virtual const std::vector<VornItemPack>& AllPacks() const = 0;
    virtual const std::vector<VornLootbox>& AllLootboxes() const = 0;
    virtual const VornRecipeContainer& Recipes() const = 0;
    virtual const VornItemUpgradesContainer& Upgrades() const = 0;
    /// Every entry seen since the sign-in, also those that the catalog has since dropped.
    virtual const CatalogEntryMap& ItemsDictionary() const = 0;
    // The names are in the order in which the server stored them, and a list is empty until its
    // kind has been received.
    virtual const std::vector<std::string>& ItemCategories() const = 0;
    virtual const std::vector<std::string>& PackCategories() const = 0;
    virtual const std::vector<std::string>& LootboxCategories() const = 0;
    /// Null when the cache lacks the id.
    virtual std::shared_ptr<const VornBaseItem> GetFromCache(const std::string& itemID) const = 0;

    /// Refreshes the whole cache.
    virtual void FetchAll(Completion<VornFetchAllResult> done) = 0;
    /// Refreshes the cached categories of every kind.
    virtual void GetCategories(ItemType type, Completion<VornGetCategoriesResult> done) = 0;
    // A query that leaves the cache alone: an entry found this way can still be unknown to
    // GetFromCache and thus to a purchase.
    virtual void GetVornItems(const VornGetItemsRequest& request,
                              Completion<VornGetItemsResult> done) = 0;
    // Asks the server even when the id is cached. The result has one field for each kind of entry,
    // and only the matching one is set.
    virtual void GetVornItemByID(const std::string& itemID, Completion<VornGetItemResult> done) = 0;

    /// An id that the cache lacks fails before this returns.
    virtual void PurchaseVornItemWithCurrency(
        const std::string& itemID, const std::string& currencyCode, int currencyValue,
        Completion<VornPurchaseItemWithCurrencyResult> done) = 0;
    // The forms without a profile id grant to the player who is signed in at the time of the call.
    virtual void GrantItem(const std::string& itemID, Completion<VornGrantItemsResult> done) = 0;
    virtual void GrantItems(const std::vector<std::string>& itemIDs,
                            Completion<VornGrantItemsResult> done) = 0;
    virtual void GrantItemToProfile(const std::string& profileID, const std::string& itemID,
                                    Completion<VornGrantItemsResult> done) = 0;
    // One request covers the whole list, and the completion fires once for all of it.
    virtual void GrantItemsToProfile(const std::string& profileID,
                                     const std::vector<std::string>& itemIDs,
                                     Completion<VornGrantItemsResult> done) = 0;

protected:
    ~IVornItems() = default;
};

// Other modules reach this class directly for ParseMetaData and IsItemsFromPack, which the
// interface leaves out.
class VornItemsModule : public VornModule, public IVornItems {
public:
    const std::vector<VornItem>& AllItems() const override { return allItems; }
    const std::vector<VornItemPack>& AllPacks() const override { return allPacks; }
    const std::vector<VornLootbox>& AllLootboxes() const override { return allLootboxes; }
    const VornRecipeContainer& Recipes() const override { return recipes; }
    const VornItemUpgradesContainer& Upgrades() const override { return upgrades; }
    const CatalogEntryMap& ItemsDictionary() const override { return itemsDictionary; }
    const std::vector<std::string>& ItemCategories() const override { return itemCategories; }
    const std::vector<std::string>& PackCategories() const override { return packCategories; }
    const std::vector<std::string>& LootboxCategories() const override { return lootboxCategories; }
    std::shared_ptr<const VornBaseItem> GetFromCache(const std::string& itemID) const override;

    void FetchAll(Completion<VornFetchAllResult> done) override;
    void GetCategories(ItemType type, Completion<VornGetCategoriesResult> done) override;
    void GetVornItems(const VornGetItemsRequest& request,
                      Completion<VornGetItemsResult> done) override;
    void GetVornItemByID(const std::string& itemID, Completion<VornGetItemResult> done) override;

    void PurchaseVornItemWithCurrency(const std::string& itemID, const std::string& currencyCode,
                                      int currencyValue,
                                      Completion<VornPurchaseItemWithCurrencyResult> done) override;
    void GrantItem(const std::string& itemID, Completion<VornGrantItemsResult> done) override;
    void GrantItems(const std::vector<std::string>& itemIDs,
                    Completion<VornGrantItemsResult> done) override;
    void GrantItemToProfile(const std::string& profileID, const std::string& itemID,
                            Completion<VornGrantItemsResult> done) override;
    void GrantItemsToProfile(const std::string& profileID, const std::vector<std::string>& itemIDs,
                             Completion<VornGrantItemsResult> done) override;

    /// For the sign-in, ahead of the catalog that refers to these tables.
    void ParseMetaData(const VornRecipeContainer& newRecipes,
                       const VornItemUpgradesContainer& newUpgrades);
    /// Whether any of the ids names a pack.
    bool IsItemsFromPack(const std::vector<std::string>& itemIDs) const;

private:
    void Init() override;
    void OnLogout() override;
    // Reads recipes and upgrades through ParseItems, so ParseMetaData must already have run for
    // this sign-in when the login event fires.
    void OnPlayerLogined(const VornLoginResult& login);
    void ParseItems(const services::CatalogListing& listing);
    void ParseCategories(const base::OrderedMap<std::string, std::string>& stored);
    // Combines a raw entry with its recipe and upgrades from the cached tables, so its result
    // depends on the tables as they are at that moment.
    VornItem ToItem(const services::CatalogEntry& entry) const;
    std::vector<std::string> GetCategoryFromType(ItemType type) const;
    // For the signed-in player's own purchases only; the caller checks this beforehand.
    void AnnouncePurchase(const VornPurchaseItemWithCurrencyResult& purchase,
                          const CurrencyAmounts& delivered);

    // These three lists mirror the latest catalog and are rebuilt together, unlike the dictionary,
    // which keeps growing until the sign-out.
    std::vector<VornItem> allItems;
    std::vector<VornItemPack> allPacks;
    std::vector<VornLootbox> allLootboxes;
    VornRecipeContainer recipes;
    VornItemUpgradesContainer upgrades;
    // Holds its own copies rather than pointers into the lists, so clearing a list leaves these
    // entries valid.
    CatalogEntryMap itemsDictionary;
    std::vector<std::string> itemCategories;
    std::vector<std::string> packCategories;
    std::vector<std::string> lootboxCategories;
    // Both pointers are null until Init sets them, so no call that uses the server or the profile
    // may come before it. Neither object is owned here.
    IFabItems* fabItems = nullptr;
    const IProfile* profile = nullptr;
};

}  // namespace vorn
