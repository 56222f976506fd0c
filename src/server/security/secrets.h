#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

/// 16 upper-case hexadecimal digits that nobody can predict.
std::string NewID();
/// 256 random bits as text.
std::string NewToken();
/// So many lower-case hexadecimal digits that nobody can predict.
std::string RandomHexDigits(std::size_t count);

/// What is stored in place of a secret that is too random to guess: a token or a device's id.
std::string HashSecret(std::string_view secret);

/// A key of 32 random bytes, for HashWithKey.
std::string NewHashKey();
/// What is stored in place of a text that is easy to guess, such as a network address: without
/// the key, a copy of the database does not tell which it was.
std::string HashWithKey(std::string_view key, std::string_view text);

/// What hashing a password costs. Cheap is for tests.
enum class PasswordCost { Full, Cheap };

/// Argon2id with a fresh salt. These two take long enough to keep them out of transactions.
std::string HashPassword(std::string_view password, PasswordCost cost);
bool MatchesPassword(const std::string& hash, std::string_view password);

}  // namespace server
