#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "vorn/core/records/auth/credentials.h"
#include "vorn/core/records/json/json_plugin.h"

namespace vorn {

/// The credential of the last sign-in, kept in protected storage for the next start. A plain file
/// left by an earlier version is still read, and goes with the next Save or Clear.
class Credential {
public:
    static constexpr char CredentialKey[] = "Credential.json";

    /// Read it as BaseCredential to learn its kind. An unreadable credential counts as none.
    template <std::derived_from<BaseCredential> T>
    static std::optional<T> Get()
    {
        return JsonPlugin::FromJson<T>(StoredText());
    }

    /// Sends for the credential without waiting; true once reading it takes no time.
    static bool IsAtHand();
    static void Save(const AnyCredential& credential);
    static bool Exist();
    static void Clear();

private:
    static std::string StoredText();
};

}  // namespace vorn
