#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "server/sql/sql.h"

namespace server {

/// The transaction collided with another one and may succeed when run again.
class SqlConflict : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// One connection, for one thread at a time. It prepares each statement once. What it throws names
/// the statement, never its arguments.
class SqlConnection : public Sql {
public:
    static std::unique_ptr<SqlConnection> Open(const std::string& address);

    virtual bool IsPostgres() const = 0;
    virtual void Begin(bool writes) = 0;
    virtual void Commit() = 0;
    /// Returns whether the connection is still of use.
    virtual bool RollBack() noexcept = 0;
    /// Runs one statement that has neither arguments nor a result, such as a migration's.
    virtual void RunOnce(const std::string& text) = 0;
};

}  // namespace server
