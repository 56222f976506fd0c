#pragma once

#include <memory>

namespace services {

class BackendClient;
class SecretStore;

/// The game's backend client, and the protected storage for what signs it in. The newest live one
/// is the current one; they must be destroyed in reverse order.
class BackendAccess {
public:
    explicit BackendAccess(std::unique_ptr<SecretStore> secrets);
    ~BackendAccess();
    BackendAccess(const BackendAccess&) = delete;
    BackendAccess& operator=(const BackendAccess&) = delete;

    static BackendAccess& Current();

    const std::unique_ptr<SecretStore> secrets;
    const std::unique_ptr<BackendClient> client;

private:
    BackendAccess* outer;
};

inline BackendClient& Backend()
{
    return *BackendAccess::Current().client;
}

inline SecretStore& Secrets()
{
    return *BackendAccess::Current().secrets;
}

}  // namespace services
