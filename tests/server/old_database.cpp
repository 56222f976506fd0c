/*
 * Puts the database of an older server into an open connection and reads it back through the API,
 * so that a test can compare both servers' answers. LoadOldDatabase runs the stored rows and
 * returns the facts kept beside them; Resumed and ByPassword take up the accounts that those facts
 * name. ReadBack turns seven replies into JSON text. The maker of the databases fills `reads` with
 * this same ReadBack, so both sides share the call names and the JSON style.
 */
#include "server/old_database.h"

#include <functional>
#include <stdexcept>

#include "base/content.h"
#include "base/json.h"
#include "base/text.h"
#include "services/backend/wire/protocol.h"
#include "vorn/core/records/chat/functions.h"
#include "vorn/core/records/clan/functions.h"
#include "vorn/core/records/currency/functions.h"
#include "vorn/core/records/inventory/functions.h"
#include "vorn/core/records/profile/functions.h"

namespace server {
namespace {

namespace functions = vorn::AzureFunctions;

/// The tables whose first column counts up by itself, which PostgreSQL fills only when told to.
constexpr std::pair<std::string_view, std::string_view> kCountedKeys[] = {
    {"messages", "id"}, {"notifications", "number"}, {"tickets", "number"}, {"items", "number"}};

// Makes the call, lets `timeless` blank out fields of the typed reply if one is given, and only
// then turns the reply into text.
template <class Name>
std::string Read(support::ApiPlayer& player, Name name, const typename Name::Request& request = {},
                 const std::function<void(typename Name::Reply&)>& timeless = {})
{
    auto reply = player.Do(name, request);
    if (timeless) timeless(reply);
    return base::ToJson(reply, services::kWireStyle);
}

/// Leaves out what follows the clock rather than the data.
void LeaveOutTime(vorn::ProfileEntity& profile)
{
    profile.OnlineStatus->ServerTime = {};
    profile.OnlineStatus->LastSeenOnlineTimeStamp = 0;
}

void LeaveOutRecharge(vorn::FunctionCurrenciesResult& balances)
{
    for (auto each = balances.Currencies.begin(); each != balances.Currencies.end(); ++each) {
        // Other currencies keep their RechargeTime, so it still takes part in the comparison.
        if (each->second.IsMaxRecharge()) each.value().RechargeTime.reset();
    }
}

}  // namespace

services::SignInRequest ByPassword(const std::string& mail, const std::string& password,
                                   const std::string& proof)
{
    services::SignInRequest request{services::SignInKind::PASSWORD, mail, password};
    request.DeviceProof = proof;
    return request;
}

// Sets the id and token by hand in place of a sign-in, so that the calls which follow test the
// earlier session itself.
support::ApiPlayer Resumed(const std::string& url, const std::string& id, const std::string& token)
{
    support::ApiPlayer player(url);
    player.id = id;
    player.token = token;
    return player;
}

// The names on the left are the keys of `reads` in the stored JSON files, so a renamed key or a
// changed request no longer matches what is stored there.
std::map<std::string, std::string> ReadBack(support::ApiPlayer& rider, support::ApiPlayer& staff,
                                            const std::string& bannedID)
{
    return {
        {"rider's profile", Read(rider, functions::GetProfileDetailMethod, {}, LeaveOutTime)},
        {"rider's currencies",
         Read(rider, functions::GetProfileCurrencyMethod, {}, LeaveOutRecharge)},
        {"rider's inventory", Read(rider, functions::GetProfileInventoryMethod)},
        {"rider's save", Read(rider, functions::GetProfilesDataMethod, {.Keys = {"Cars"}})},
        {"rider's clan", Read(rider, functions::GetClanOfProfileMethod)},
        {"chat", Read(rider, functions::GetMessagesFromChatMethod, {.ChatID = "en", .Count = 10})},
        {"bans", Read(staff, functions::GetProfileBansMethod, {bannedID})},
    };
}

OldDatabaseFacts LoadOldDatabase(SqlConnection& sql, const std::string& name)
{
    const std::filesystem::path folder = OLD_DATABASES;
    const auto rows = base::ReadFile(folder / (name + ".sql"));
    const auto facts = base::ReadFile(folder / (name + ".json"));
    // Both files are checked before the transaction begins, so a missing one leaves the database
    // untouched.
    if (!rows || !facts)
        throw std::runtime_error("no old database " + name + " in " + OLD_DATABASES);

    sql.Begin(true);
    // One line is taken as one whole statement, so a value in the file can't hold a raw line
    // break.
    for (std::string statement : base::Split(*rows, '\n')) {
        if (base::Trim(statement).empty()) continue;
        for (const auto& [table, key] : kCountedKeys) {
            const std::string insert = fmt::format("INSERT INTO {} VALUES", table);
            // The 6 is the length of "VALUES", so the clause lands just before that word: "INSERT
            // INTO items OVERRIDING SYSTEM VALUE VALUES ...". Without it PostgreSQL refuses a
            // given value for a column that it generates always.
            if (sql.IsPostgres() && statement.starts_with(insert))
                statement.insert(insert.size() - 6, "OVERRIDING SYSTEM VALUE ");
        }
        sql.RunOnce(statement);
    }
    for (const auto& [table, key] : kCountedKeys) {
        if (sql.IsPostgres())
            sql.RunOnce(
                fmt::format("SELECT setval(pg_get_serial_sequence('{0}', '{1}'), "
                            "COALESCE(MAX({1}), 0) + 1, false) FROM {0}",
                            table, key));
    }
    sql.Commit();
    auto read = base::FromJson<OldDatabaseFacts>(*facts);
    if (!read) throw std::runtime_error(name + ".json: " + read.Error());
    return std::move(*read);
}

}  // namespace server
