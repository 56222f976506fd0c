#include "vorn/core/storage/device_proof.h"

#include "base/json.h"
#include "base/ordered_map.h"
#include "base/text.h"
#include "services/backend/backend_access.h"
#include "services/secrets/secret_store.h"

namespace vorn {
namespace {

using Proofs = base::OrderedMap<std::string, std::string>;

/// As the server tells addresses apart.
std::string KeyOf(std::string_view mail)
{
    return base::ToLower(base::Trim(mail));
}

/// None while the store has not answered, since reading would wait for it on the main thread.
Proofs Kept()
{
    if (!DeviceProof::IsAtHand()) return {};
    const auto text = services::Secrets().Read(DeviceProof::ProofsKey);
    return text ? base::FromJson<Proofs>(*text).ValueOr({}) : Proofs{};
}

}  // namespace

bool DeviceProof::IsAtHand()
{
    return services::Secrets().IsSettled(ProofsKey);
}

std::string DeviceProof::Get(std::string_view mail)
{
    const Proofs proofs = Kept();
    const auto found = proofs.find(KeyOf(mail));
    return found == proofs.end() ? "" : found->second;
}

void DeviceProof::Save(std::string_view mail, const std::string& proof)
{
    // A store that has still not answered after a whole sign-in loses the other accounts' proofs,
    // which is better than a game that hangs: those accounts get new ones at their next sign-in.
    Proofs proofs = Kept();
    proofs[KeyOf(mail)] = proof;
    services::Secrets().Write(ProofsKey, base::ToJson(proofs));
}

}  // namespace vorn
