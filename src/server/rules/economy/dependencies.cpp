/*
 * Works out whether the caller can pay for a recipe or an upgrade, and takes the payment. StateOf
 * and Pay both draw on FreeCopies, so what is reported as present is what could be spent. Pay
 * handles items first and currencies after, and writes each change to the store as it goes, noting
 * it in a Spent for the reply.
 */
#include "server/rules/economy/dependencies.h"

#include <algorithm>
#include <climits>

#include "base/text.h"
#include "server/rules/economy/items.h"
#include "server/rules/economy/wallet.h"
#include "server/store/holdings.h"
#include "vorn/core/records/common/keys.h"

namespace server {
namespace {

bool IsEquipped(const store::Item& item)
{
    const ItemData data = DataOf(item);
    const std::string* flag = base::Find(data, vorn::ItemDataKeys::InventoryEquippedKey);
    // The flag is stored as text, so " True " counts as equipped; a missing flag or any other text
    // does not.
    return flag && base::ToLower(base::Trim(*flag)) == "true";
}

std::int64_t Worth(const store::Item& item)
{
    return item.uses.value_or(1);
}

// Counts are summed in 64 bits but reported as int; a larger one shows as INT_MAX instead of
// wrapping to a wrong number.
int Capped(std::int64_t count)
{
    return static_cast<int>(std::min<std::int64_t>(count, INT_MAX));
}

}  // namespace

std::vector<store::Item> FreeCopies(const Call& call, const std::string& itemID,
                                    std::string_view besides)
{
    auto copies = store::CopiesOf(call.sql, call.caller.id, itemID, call.now);
    std::erase_if(copies, [&](const store::Item& item) {
        return item.id == besides || item.catalogID != vorn::CatalogKeys::ItemsCatalogID ||
               item.offeredIn || IsEquipped(item);
    });
    // A copy without an expiry gets the latest possible date and so goes to the back. The stable
    // sort leaves copies with equal dates in the order in which the store gave them.
    std::ranges::stable_sort(copies, [](const store::Item& a, const store::Item& b) {
        return a.expires.value_or(base::DateTime(base::DateTime::kMaxTicks)) <
               b.expires.value_or(base::DateTime(base::DateTime::kMaxTicks));
    });
    return copies;
}

vorn::CraftStateContainer StateOf(const Call& call, const vorn::VornItemDependency& dependency,
                                  std::string_view besides)
{
    vorn::CraftStateContainer state;
    for (const auto& [itemID, needed] : dependency.ItemsDependencies) {
        std::int64_t present = 0;
        for (const store::Item& item : FreeCopies(call, itemID, besides)) {
            present += Worth(item);
        }
        state.ItemsState[itemID] = {itemID, Capped(needed), Capped(present),
                                    vorn::ItemDependencyType::ITEM};
    }
    const auto balances = BalancesOf(call, call.caller.id).Currencies;
    for (const auto& [code, needed] : dependency.CurrencyDependecies) {
        const vorn::VornCurrency* balance = base::Find(balances, code);
        // A currency that the caller has no balance in is reported as 0, not left out.
        state.CurrenciesState[code] = {code, Capped(needed), balance ? balance->Value : 0,
                                       vorn::ItemDependencyType::CURRENCY};
    }
    return state;
}

void SpendOne(const Call& call, store::Item item, Spent& spent)
{
    // The result tells whether the copy is still there: its use is noted if so, its removal if
    // not.
    if (SpendUses(call, item, 1)) {
        spent.usesTaken[item.id] += 1;
    } else {
        spent.removedIDs.push_back(item.id);
    }
}

Spent Pay(const Call& call, const vorn::VornItemDependency& dependency, std::string_view besides)
{
    Spent spent;
    // If 5 are needed and the copies have 3 and 4 uses, the first is removed, which leaves 2 to
    // find, and the second loses 2 uses and stays with 2.
    for (const auto& [itemID, needed] : dependency.ItemsDependencies) {
        std::int64_t left = needed;
        for (store::Item& item : FreeCopies(call, itemID, besides)) {
            if (left == 0) break;
            const std::int64_t taken = std::min(left, Worth(item));
            left -= taken;
            if (taken == Worth(item)) {
                store::RemoveItem(call.sql, item.id);
                spent.removedIDs.push_back(item.id);
            } else {
                // Fewer uses are taken here than the copy has, so it stays and the result needs no
                // look.
                SpendUses(call, item, static_cast<int>(taken));
                spent.usesTaken[item.id] = static_cast<std::uint32_t>(taken);
            }
        }
        // Copies may have been taken by now, and only a rollback of the call's SQL work brings
        // them back after this throw. The message falls back on the item's ID when the catalog has
        // no entry for it.
        if (left > 0) {
            const auto* entry = call.title.catalog.Find(vorn::CatalogKeys::ItemsCatalogID, itemID);
            throw Refusal{
                ErrorCode::ITEM_NOT_AVAILABLE,
                fmt::format("You need {} more {}", left, entry ? entry->DisplayName : itemID)};
        }
    }
    for (const auto& [code, amount] : dependency.CurrencyDependecies) {
        // Widened before the minus, since negating a narrow unsigned amount would wrap round to a
        // large positive one.
        ChangeBalance(call, call.caller.id, code, -std::int64_t{amount});
        spent.currencies[code] = amount;
    }
    return spent;
}

}  // namespace server
