#pragma once

#include <memory>
#include <string_view>

#include "base/result.h"
#include "server/rules/accounts/rights.h"
#include "server/settings.h"

namespace server {

class ReadBudgets;

/// The database and the title that the rules work on, without any network.
class Backend {
public:
    /// Reads the title, then opens and migrates the database. Throws if it cannot.
    explicit Backend(const Settings& settings);
    ~Backend();

    /// The way into the rules for one request; the two texts must outlive it.
    Exchange Begin(std::string_view token = {}, std::string_view peer = {});

    /// For the account with that id or mail address. It holds from the account's next call.
    base::Result<> SetRight(std::string_view idOrMail, Right right, bool isGranted = true);

private:
    std::unique_ptr<const Title> title;
    Database database;
    AccountSettings accounts;
    std::unique_ptr<ReadBudgets> reads;
};

}  // namespace server
