#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace server {

class Sql;
class SqlConnection;

/// The address of a SQLite database that lives only as long as its Database.
inline constexpr char kInMemoryDatabase[] = ":memory:";

bool IsPostgresAddress(std::string_view address);

/// Transactions on SQLite or PostgreSQL, from any number of threads and processes. Whatever runs
/// at once, the outcome is that of some order of whole transactions, so the rules take no locks.
class Database {
public:
    using Work = std::function<void(Sql&)>;

    /// Opens a file or a "postgresql://" address and brings its tables up to date. Throws if it
    /// cannot.
    explicit Database(std::string address);
    ~Database();

    /// Gives `work` one unchanging view of the data.
    void Read(const Work& work);
    /// Keeps all that `work` does, on disk before this returns, or nothing if it throws. After a
    /// conflict with another transaction `work` is run again, so it must have no other effect; a
    /// conflict that outlasts every attempt throws SqlConflict, which says how many there were.
    void Write(const Work& work);

private:
    void Transact(bool writes, const Work& work);
    std::unique_ptr<SqlConnection> Borrow();
    void GiveBack(std::unique_ptr<SqlConnection> connection);

    std::string address;
    std::mutex sqliteTurn;  ///< SQLite has one writer; waiting here is fairer than its polling.
    std::mutex idleMutex;
    std::vector<std::unique_ptr<SqlConnection>> idle;
};

}  // namespace server
