/*
 * Runs work in transactions on pooled connections. Read and Write decide whether to wait for the
 * SQLite turn; Transact then borrows a connection, commits or rolls back, and tries again after a
 * conflict. The pool grows when a caller finds no idle connection.
 */
#include "server/sql/database.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "base/random.h"
#include "server/sql/migrations.h"
#include "server/sql/sql_connection.h"

namespace server {
namespace {

constexpr int kMaxAttempts = 40;
constexpr int kLongestBackoffMs = 50;

void BackOff(int attempt)
{
    // The third attempt is followed by at most 6 ms, the 25th and later by at most 50; the random
    // length keeps colliding transactions from meeting again in step.
    const int longest = std::min(kLongestBackoffMs, 2 * attempt);
    std::this_thread::sleep_for(std::chrono::milliseconds(base::RandomInt(0, longest)));
}

}  // namespace

bool IsPostgresAddress(std::string_view address)
{
    return address.starts_with("postgresql://") || address.starts_with("postgres://");
}

Database::Database(std::string databaseAddress) : address(std::move(databaseAddress))
{
    auto connection = Borrow();
    Migrate(*connection);
    // For a database in memory this connection holds the tables themselves, so it must stay in the
    // pool.
    GiveBack(std::move(connection));
}

Database::~Database() = default;

void Database::Read(const Work& work)
{
    // A database in memory belongs to its one connection.
    std::unique_lock turn(sqliteTurn, std::defer_lock);
    if (address == kInMemoryDatabase) turn.lock();
    Transact(false, work);
}

void Database::Write(const Work& work)
{
    std::unique_lock turn(sqliteTurn, std::defer_lock);
    // The turn is held through every retry and pause, and the mutex is not recursive: on SQLite,
    // work must not call Write on the same Database.
    if (!IsPostgresAddress(address)) turn.lock();
    Transact(true, work);
}

void Database::Transact(bool writes, const Work& work)
{
    for (int attempt = 1;; ++attempt) {
        auto connection = Borrow();
        bool hasBegun = false;
        try {
            connection->Begin(writes);
            hasBegun = true;
            work(*connection);
            connection->Commit();
            return GiveBack(std::move(connection));
        } catch (const SqlConflict& conflict) {
            if (connection->RollBack()) GiveBack(std::move(connection));
            if (attempt == kMaxAttempts)
                throw SqlConflict(fmt::format("{}, after {} attempts", conflict.what(), attempt));
            BackOff(attempt);
        } catch (...) {
            const bool isAlive = connection->RollBack();
            if (isAlive) GiveBack(std::move(connection));
            // A connection that died while idle has done nothing, so another can take over.
            if (isAlive || hasBegun || attempt == kMaxAttempts) throw;
        }
    }
}

std::unique_ptr<SqlConnection> Database::Borrow()
{
    std::unique_lock lock(idleMutex);
    if (idle.empty()) {
        // Opening can be slow, so others may use the pool meanwhile.
        lock.unlock();
        return SqlConnection::Open(address);
    }
    auto connection = std::move(idle.back());
    idle.pop_back();
    return connection;
}

void Database::GiveBack(std::unique_ptr<SqlConnection> connection)
{
    const std::scoped_lock lock(idleMutex);
    idle.push_back(std::move(connection));
}

}  // namespace server
