#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace services {

/// Protected storage for small secrets, by name.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    virtual std::optional<std::string> Read(const std::string& name) = 0;
    virtual void Write(const std::string& name, const std::string& secret) = 0;
    virtual void Erase(const std::string& name) = 0;
    /// The store may take long to answer, for it can ask the player to unlock it. This sends for
    /// the secret and returns at once: true when Read will not wait and every change is through.
    virtual bool IsSettled(const std::string& /*name*/) { return true; }
    /// Whether what is written will be there at the next start, as far as its use has shown.
    virtual bool IsLasting() const = 0;

    /// An id of 256 random bits, made on first use and kept under `name`.
    std::string KeptRandomID(const std::string& name);
};

/// Keeps secrets until the program ends.
class MemorySecretStore : public SecretStore {
public:
    std::optional<std::string> Read(const std::string& name) override;
    void Write(const std::string& name, const std::string& secret) override;
    void Erase(const std::string& name) override;
    bool IsLasting() const override { return false; }

private:
    std::map<std::string, std::string> secrets;
};

/// The system's secret store. Stores with different scopes do not see each other's secrets.
/// Where there is none, or once it has failed, secrets stay in memory and one line says so.
std::unique_ptr<SecretStore> OpenSystemSecretStore(std::string scope);

}  // namespace services
