#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/rules/call.h"
#include "vorn/core/records/currency/price.h"
#include "vorn/core/records/items/functions.h"
#include "vorn/core/records/rewards/grant_reward_result.h"

namespace server {

using Amounts = base::OrderedMap<std::string, std::uint32_t>;

/// Gives things to one account or clan, and keeps the tally for the reply.
class Grant {
public:
    Grant(const Call& call, std::string ownerID) : call(call), ownerID(std::move(ownerID)) {}

    /// A pack gives its contents; anything else, a loot box included, becomes an owned item.
    void AddEntry(const services::CatalogEntry& entry, const vorn::VornPrice& paid = {});
    /// Entries of the item catalog, by id.
    void AddItems(const std::vector<std::string>& itemIDs);
    void AddCurrencies(const Amounts& amounts);
    /// What comes out of a loot box: one draw from each of its tables, and its fixed contents.
    void AddContents(const services::ContainerContents& contents);
    /// Counts in what the same owner was given by other means.
    void Include(const vorn::GrantRewardResult& given);

    /// A stack that grew more than once is listed once, as it now is.
    const std::vector<services::ItemInstance>& Instances() const { return instances; }
    const Amounts& Currencies() const { return currencies; }
    vorn::FunctionGrantItemsResult Result() const { return {ownerID, instances, currencies}; }

private:
    void Tally(services::ItemInstance instance);
    void Tally(const std::string& code, std::uint32_t amount);

    const Call& call;
    std::string ownerID;
    std::vector<services::ItemInstance> instances;
    Amounts currencies;
};

/// Grants a list of catalog ids that an operator sent.
vorn::FunctionGrantItemsResult GrantListedItems(const Call& call, const std::string& ownerID,
                                                const std::vector<std::string>& itemIDs);

}  // namespace server
