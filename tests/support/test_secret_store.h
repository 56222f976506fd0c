#pragma once

#include <filesystem>

#include "services/secrets/secret_store.h"

namespace support {

/// Stands in for the system's secret store, and protects nothing.
class TestSecretStore : public services::SecretStore {
public:
    /// With a file the secrets outlive the process.
    explicit TestSecretStore(std::filesystem::path file);

    std::optional<std::string> Read(const std::string& name) override;
    void Write(const std::string& name, const std::string& secret) override;
    void Erase(const std::string& name) override;
    bool IsSettled(const std::string&) override { return !isLocked; }
    bool IsLasting() const override { return isLasting; }

    /// Off, it plays a machine that has no secret store.
    bool isLasting = true;
    /// On, it plays a store that is waiting to be unlocked, and a read throws: it would have hung.
    bool isLocked = false;

private:
    void Store() const;

    std::filesystem::path file;
    std::map<std::string, std::string> secrets;
};

}  // namespace support
