/*
 * Makes random ids, tokens and keys and hashes secrets, texts and passwords with libsodium. Each
 * public function runs PrepareSodium, itself or through RandomHex, so callers need no set-up.
 * NewHashKey returns raw bytes, while ids, tokens and the generic hashes come out as hexadecimal
 * text.
 */
#include "server/security/secrets.h"

#include <array>
#include <span>
#include <stdexcept>

#include <sodium.h>

#include "base/text.h"

namespace server {
namespace {

void PrepareSodium()
{
    // The static is set once, even with several threads arriving together. sodium_init gives 1
    // when the library was ready already, hence >= 0; a failure is remembered, and each later call
    // throws too.
    static const bool isReady = sodium_init() >= 0;
    if (!isReady) throw std::runtime_error("no source of random numbers");
}

std::string Hex(std::span<const unsigned char> bytes)
{
    std::string text(2 * bytes.size(), '\0');
    // sodium_bin2hex also writes a closing null, which lands on the string's own terminator: 8
    // bytes make 16 digits and need room for 17.
    sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
    return text;
}

// The count is of bytes, so the text is twice as long: 8 gives 16 digits, 32 gives 64.
template <std::size_t count>
std::string RandomHex()
{
    PrepareSodium();
    std::array<unsigned char, count> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes);
}

}  // namespace

std::string NewID()
{
    return base::ToUpper(RandomHex<8>());
}

std::string NewToken()
{
    return RandomHex<32>();
}

std::string RandomHexDigits(std::size_t count)
{
    PrepareSodium();
    std::string digits(count, '\0');
    for (char& digit : digits) {
        // randombytes_uniform gives 0 to 15 evenly. One draw for each digit allows odd counts,
        // which RandomHex cannot make.
        digit = "0123456789abcdef"[randombytes_uniform(16)];
    }
    return digits;
}

std::string HashSecret(std::string_view secret)
{
    PrepareSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash;
    // No key and no salt: the same secret gives the same hash each time, so a stored hash can be
    // compared directly.
    crypto_generichash(hash.data(), hash.size(),
                       reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return Hex(hash);
}

std::string NewHashKey()
{
    PrepareSodium();
    std::string key(crypto_generichash_KEYBYTES, '\0');
    randombytes_buf(key.data(), key.size());
    return key;
}

std::string HashWithKey(std::string_view key, std::string_view text)
{
    // An empty key would otherwise make an unkeyed hash, so a key of any other length is refused.
    if (key.size() != crypto_generichash_KEYBYTES) throw std::logic_error("no hash key");
    PrepareSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash;
    crypto_generichash(hash.data(), hash.size(),
                       reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       reinterpret_cast<const unsigned char*>(key.data()), key.size());
    return Hex(hash);
}

std::string HashPassword(std::string_view password, PasswordCost cost)
{
    PrepareSodium();
    const bool isFull = cost == PasswordCost::Full;
    const auto passes = isFull ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN;
    const auto bytes = isFull ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN;
    char hash[crypto_pwhash_STRBYTES];
    // The text written to hash holds the salt and the cost as well, which is why MatchesPassword
    // needs no PasswordCost.
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), passes, bytes,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("no memory to hash a password");
    }
    return hash;
}

bool MatchesPassword(const std::string& hash, std::string_view password)
{
    PrepareSodium();
    // A hash that cannot be parsed gives false, just as a wrong password does.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace server
