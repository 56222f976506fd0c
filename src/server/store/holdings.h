#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/record.h"

namespace server {
class Sql;
}

namespace server::store {

struct Balance {
    int amount = 0;
    base::DateTime recharged;  ///< The moment that the amount is up to date with.

    RECORD_FIELDS(amount, recharged)
};

/// One copy, or one stack, of a catalog entry that an account or a clan owns.
struct Item {
    std::string id;
    std::string ownerID;
    std::string catalogID;
    std::string itemID;
    std::optional<int> uses;
    base::DateTime obtained;
    std::optional<base::DateTime> expires;
    int price = 0;
    std::string currency;
    std::string data = "{}";                ///< A JSON object of texts.
    std::optional<std::int64_t> offeredIn;  ///< The chat message that others can claim it from.

    RECORD_FIELDS(id, ownerID, catalogID, itemID, uses, obtained, expires, price, currency, data,
                  offeredIn)
};

std::optional<Balance> FindBalance(Sql& sql, std::string_view ownerID, std::string_view currency);
void SaveBalance(Sql& sql, std::string_view ownerID, std::string_view currency,
                 const Balance& balance);

// The searches leave out what has expired.

std::vector<Item> ItemsOf(Sql& sql, std::string_view ownerID, base::DateTime now);
std::vector<Item> CopiesOf(Sql& sql, std::string_view ownerID, std::string_view itemID,
                           base::DateTime now);
std::optional<Item> FindItem(Sql& sql, std::string_view id, base::DateTime now);
std::optional<Item> FindItemOfferedIn(Sql& sql, std::int64_t messageID, base::DateTime now);
/// Adds the item, or changes its owner, uses, data and offer.
void SaveItem(Sql& sql, const Item& item);
void RemoveItem(Sql& sql, std::string_view id);
void RemoveExpiredItems(Sql& sql, base::DateTime now);

}  // namespace server::store
