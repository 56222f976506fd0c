/*
 * Makes random ids on top of any store's Read and Write, and holds the secrets of the memory store
 * in a map.
 */
#include "services/secrets/secret_store.h"

#include <array>
#include <cstdint>

#include <fmt/format.h>
#include <sodium.h>

namespace services {

std::string SecretStore::KeptRandomID(const std::string& name)
{
    if (auto kept = Read(name)) return *kept;

    // Static, so that the library is set up once, before its first random bytes.
    [[maybe_unused]] static const int initialised = sodium_init();
    std::array<std::uint8_t, 32> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    // Two digits a byte, with leading zeros kept, make 64 characters of 32 bytes.
    const std::string id = fmt::format("{:02x}", fmt::join(bytes, ""));
    Write(name, id);
    return id;
}

std::optional<std::string> MemorySecretStore::Read(const std::string& name)
{
    const auto found = secrets.find(name);
    return found == secrets.end() ? std::nullopt : std::optional(found->second);
}

void MemorySecretStore::Write(const std::string& name, const std::string& secret)
{
    secrets[name] = secret;
}

void MemorySecretStore::Erase(const std::string& name)
{
    secrets.erase(name);
}

}  // namespace services
