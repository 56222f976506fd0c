#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {
class Sql;
}

namespace server::store {

/// What the database's data was made with.
inline constexpr char kHashKeyCheck[] = "hash key check";         ///< A keyed hash of a fixed text.
inline constexpr char kSkeletonsUnicode[] = "skeletons unicode";  ///< Of the clans' skeletons.

std::optional<std::string> FindFact(Sql& sql, std::string_view name);
void SaveFact(Sql& sql, std::string_view name, std::string_view value);
/// Forgets what was stored hashed with the hash key: proven networks, device proofs and the
/// counts of tries.
void ForgetKeyedData(Sql& sql);

}  // namespace server::store
