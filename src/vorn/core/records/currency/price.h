#pragma once

#include <string>

#include "base/record.h"

namespace vorn {

/// An amount of one in-game currency.
struct VornPrice {
    std::string CurrencyID;
    int CurrencyValue = 0;

    bool IsValid() const { return !CurrencyID.empty(); }

    RECORD_FIELDS(CurrencyID, CurrencyValue)
};

}  // namespace vorn
