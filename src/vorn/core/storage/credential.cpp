#include "vorn/core/storage/credential.h"

#include "services/backend/backend_access.h"
#include "services/secrets/secret_store.h"
#include "vorn/core/storage/device_storage.h"

namespace vorn {

bool Credential::IsAtHand()
{
    return services::Secrets().IsSettled(CredentialKey);
}

void Credential::Save(const AnyCredential& credential)
{
    const auto toJson = [](const auto& record) {
        return base::ToJson(record, DeviceStorage::kJsonStyle);
    };
    services::Secrets().Write(CredentialKey, std::visit(toJson, credential));
    DeviceStorage::Delete(CredentialKey);
}

bool Credential::Exist()
{
    return Get<BaseCredential>().has_value();
}

void Credential::Clear()
{
    services::Secrets().Erase(CredentialKey);
    DeviceStorage::Delete(CredentialKey);
}

std::string Credential::StoredText()
{
    auto text = services::Secrets().Read(CredentialKey);
    return text ? std::move(*text) : DeviceStorage::ReadText(CredentialKey);
}

}  // namespace vorn
