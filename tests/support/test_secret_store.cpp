/*
 * Keeps named secrets in a map that is filled once from a JSON file and written back whole after
 * each change.
 */
#include "support/test_secret_store.h"

#include <fstream>
#include <stdexcept>

#include "base/content.h"
#include "base/json.h"

namespace support {

TestSecretStore::TestSecretStore(std::filesystem::path path) : file(std::move(path))
{
    // Text that does not parse starts the store empty.
    if (const auto text = base::ReadFile(file)) {
        secrets = base::FromJson<decltype(secrets)>(*text).ValueOr({});
    }
}

std::optional<std::string> TestSecretStore::Read(const std::string& name)
{
    // The lock stops reads only; Write and Erase do not look at it.
    if (isLocked) throw std::logic_error("The game waits for the locked secret store");
    const auto found = secrets.find(name);
    return found == secrets.end() ? std::nullopt : std::optional(found->second);
}

void TestSecretStore::Write(const std::string& name, const std::string& secret)
{
    secrets[name] = secret;
    Store();
}

void TestSecretStore::Erase(const std::string& name)
{
    secrets.erase(name);
    Store();
}

void TestSecretStore::Store() const
{
    // An empty path keeps the secrets in memory.
    if (!file.empty()) std::ofstream(file) << base::ToJson(secrets);
}

}  // namespace support
