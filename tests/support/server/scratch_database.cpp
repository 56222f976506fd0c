/*
 * Gives each test its own database, either a file in a temporary folder or a freshly named
 * PostgreSQL schema.
 */
#include "support/server/scratch_database.h"

#include <cstdlib>

#include "server/security/secrets.h"
#include "server/sql/sql_connection.h"

namespace support {
namespace {

const char* ClusterAddress()
{
    return std::getenv("HOLESHOT_TEST_POSTGRES");
}

}  // namespace

bool ScratchDatabase::IsAvailable(DatabaseKind kind)
{
    return kind == DatabaseKind::SQLite || ClusterAddress();
}

ScratchDatabase::ScratchDatabase(DatabaseKind kind) : address(folder.Path() / "server.db")
{
    if (kind == DatabaseKind::SQLite) return;
    const std::string schema = "scratch_" + server::NewID();
    server::SqlConnection::Open(ClusterAddress())->RunOnce("CREATE SCHEMA " + schema);
    // %3D is an encoded "=", so each connection starts with search_path set to the new schema. The
    // leading "&" needs a cluster address that already has a query.
    address = fmt::format("{}&options=-csearch_path%3D{}", ClusterAddress(), schema);
}

}  // namespace support
