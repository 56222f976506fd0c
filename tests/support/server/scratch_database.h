#pragma once

#include <string>

#include "base/enum_names.h"
#include "support/temporary_folder.h"

namespace support {

NAMED_ENUM(DatabaseKind, SQLite, PostgreSQL);

/// A new, empty database: a file, or a schema in the cluster that tests/with-postgres provides.
class ScratchDatabase {
public:
    static bool IsAvailable(DatabaseKind kind);

    explicit ScratchDatabase(DatabaseKind kind);

    const std::string& Address() const { return address; }

private:
    TemporaryFolder folder;
    std::string address;
};

}  // namespace support
