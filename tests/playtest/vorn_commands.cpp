// Commands that act for the signed-in player of the package, as a store or a race payout would.

#include <memory>
#include <optional>
#include <stdexcept>

#include "playtest/command.h"
#include "vorn/economy/items/items_module.h"

namespace playtest {
namespace {

/// Buys a catalog entry for the signed-in player, in credits unless another currency is named,
/// and waits for the answer.
const Command buyItem("buy item", "ID [CURRENCY]", [](Play& play, const Arguments& words) {
    vorn::IVornItems& items = vorn::VornModule::Get<vorn::VornItemsModule>();
    const std::string& id = words.Text(0);
    const std::string code = words.Count() > 1 ? words.Text(1) : "CR";
    const auto entry = items.GetFromCache(id);
    if (!entry || !entry->Prices.count(code)) {
        throw std::invalid_argument("the catalog has no entry of that id with a price in " + code);
    }
    // Outlives this command, in case the answer comes after it has given up.
    const auto answer = std::make_shared<std::optional<vorn::VornPurchaseItemWithCurrencyResult>>();
    items.PurchaseVornItemWithCurrency(
        id, code, static_cast<int>(entry->Prices.at(code)),
        [answer](const vorn::VornPurchaseItemWithCurrencyResult& result) { *answer = result; });
    play.driver.RunUntil("the purchase", [&] { return answer->has_value(); });
    if (!(*answer)->IsSuccess) {
        throw std::runtime_error("the purchase failed: " +
                                 ((*answer)->Error ? (*answer)->Error->Message : std::string()));
    }
});

}  // namespace
}  // namespace playtest
