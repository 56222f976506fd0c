/*
 * Keeps a stack of access objects, linked through `outer`, with the newest in `current`.
 */
#include "services/backend/backend_access.h"

#include <stdexcept>
#include <utility>

#include "services/backend/backend_client.h"
#include "services/secrets/secret_store.h"

namespace services {
namespace {

BackendAccess* current = nullptr;

}  // namespace

BackendAccess::BackendAccess(std::unique_ptr<SecretStore> ownSecrets)
    : secrets(std::move(ownSecrets)),
      client(std::make_unique<BackendClient>()),
      outer(std::exchange(current, this))
{
}

BackendAccess::~BackendAccess()
{
    // With A made before B, destroying B makes A current again. Destroying A first would later
    // leave `current` pointing at the dead A.
    current = outer;
}

BackendAccess& BackendAccess::Current()
{
    if (!current) throw std::logic_error("No backend access is set up");
    return *current;
}

}  // namespace services
