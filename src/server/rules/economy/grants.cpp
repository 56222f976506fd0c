/*
 * Hands out catalog entries, container contents and currencies to one owner and keeps a running
 * tally for the reply. AddItems and AddEntry call each other, so a bundle inside a bundle unfolds
 * too. Single items are stored through PlaceItem and currencies through ChangeBalance, and both
 * then go to Tally. Include touches the tally alone, because what it receives has been given
 * already.
 */
#include "server/rules/economy/grants.h"

#include "server/rules/common/weighted_draw.h"
#include "server/rules/economy/items.h"
#include "server/rules/economy/wallet.h"
#include "server/security/secrets.h"
#include "vorn/core/records/common/keys.h"
#include "vorn/core/records/common/lists.h"
#include "vorn/core/records/common/saturating.h"

namespace server {

void Grant::AddEntry(const services::CatalogEntry& entry, const vorn::VornPrice& paid)
{
    // The bundle leaves no item of its own, and the price paid is not passed on: items from it are
    // recorded with the default price.
    if (entry.Bundle) {
        AddItems(entry.Bundle->ItemIDs);
        AddCurrencies(entry.Bundle->Currencies);
        return;
    }
    const auto wear = entry.Consumable.value_or(services::ConsumableInfo{});
    store::Item item{.id = NewID(),
                     .catalogID = entry.CatalogID,
                     .itemID = entry.ItemID,
                     .uses = wear.UsageCount,
                     .obtained = call.now,
                     .price = paid.CurrencyValue,
                     .currency = paid.CurrencyID};
    // The period counts seconds from the grant, so 3600 expires one hour after call.now.
    if (wear.UsagePeriod) item.expires = call.now + std::chrono::seconds(*wear.UsagePeriod);
    // PlaceItem may return an existing stack instead of the new item, so its result is tallied: 3
    // uses joining a stack of 5 are reported under the stack's id with 8.
    Tally(ToInstance(call, PlaceItem(call, std::move(item), ownerID)));
}

void Grant::AddItems(const std::vector<std::string>& itemIDs)
{
    for (const std::string& id : itemIDs) {
        AddEntry(Found(call.title.catalog.Find(vorn::CatalogKeys::ItemsCatalogID, id),
                       ErrorCode::ITEM_NOT_FOUND));
    }
}

void Grant::AddCurrencies(const Amounts& amounts)
{
    for (const auto& [code, amount] : amounts) {
        ChangeBalance(call, ownerID, code, amount);
        Tally(code, amount);
    }
}

void Grant::AddContents(const services::ContainerContents& contents)
{
    for (const std::string& table : contents.DropTableIDs) {
        // The draw yields an item id, so a bundle drawn from a table is unfolded as well.
        AddItems({DrawByWeight(call.title.catalog.dropTables.at(table), &Drop::weight)->itemID});
    }
    AddItems(contents.ItemIDs);
    AddCurrencies(contents.Currencies);
}

void Grant::Include(const vorn::GrantRewardResult& given)
{
    for (const services::ItemInstance& instance : given.GrantedInstances) {
        Tally(instance);
    }
    for (const auto& [code, amount] : given.GrantedCurrencies.value_or(Amounts{})) {
        Tally(code, amount);
    }
}

void Grant::Tally(services::ItemInstance instance)
{
    // An instance already listed is replaced, not added to, because the newer one carries the
    // stack's full count.
    auto* listed =
        vorn::FindBy(instances, &services::ItemInstance::InstanceID, instance.InstanceID);
    (listed ? *listed : instances.emplace_back()) = std::move(instance);
}

void Grant::Tally(const std::string& code, std::uint32_t amount)
{
    // The sum is written back through the reference, so 100 and then 50 of one code are reported
    // as 150.
    std::uint32_t& total = currencies[code];
    total = vorn::SaturatingAdd(total, amount);
}

vorn::FunctionGrantItemsResult GrantListedItems(const Call& call, const std::string& ownerID,
                                                const std::vector<std::string>& itemIDs)
{
    RequireValid(!itemIDs.empty(), "Name at least one item");
    Grant grant(call, ownerID);
    grant.AddItems(itemIDs);
    return grant.Result();
}

}  // namespace server
