#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/common/results.h"
#include "vorn/core/records/currency/currency.h"
#include "vorn/core/records/currency/currency_pack.h"

namespace vorn {

/// Answer of `GetProfileCurrencies` and `GetClanCurrencies`.
struct VornGetCurrenciesResult : VornBaseResult {
    std::string TargetID;  ///< The profile or clan.
    base::OrderedMap<std::string, VornCurrency> Currencies;

    DERIVED_RECORD_FIELDS(VornBaseResult, TargetID, Currencies)
};

/// Answer of `AddCurrency` and related calls.
struct VornUpdateCurrencyResult : VornBaseResult {
    std::string TargetID;
    int BalanceChange = 0;         ///< The amount added, negative when subtracted.
    VornCurrency UpdatedCurrency;  ///< The balance after the change.

    DERIVED_RECORD_FIELDS(VornBaseResult, TargetID, BalanceChange, UpdatedCurrency)
};

/// Answer of `GetCurrenciesPacks` and `GetPacksByTag`.
struct VornGetCurrenciesPacksResult : VornBaseResult {
    std::vector<VornCurrencyPack> Packs;

    DERIVED_RECORD_FIELDS(VornBaseResult, Packs)
};

/// Answer of `GrantCurrencyPack`.
struct VornGrandPackResult : VornBaseResult {
    std::string ProfileID;
    base::OrderedMap<std::string, std::uint32_t> GrantedCurrencies;

    DERIVED_RECORD_FIELDS(VornBaseResult, ProfileID, GrantedCurrencies)
};

}  // namespace vorn
