/*
 * Brings a database in line with this process's hash key and Unicode tables. PrepareData works out
 * both current values first, then compares them with the facts stored in the database, acts on a
 * difference and saves the new values, so that the next start finds them equal. What happened is
 * carried out of the transaction in locals and logged after it.
 */
#include "server/rules/start_up.h"

#include <stdexcept>

#include "base/log.h"
#include "server/security/look_alike.h"
#include "server/security/secrets.h"
#include "server/store/accounts.h"
#include "server/store/clans.h"
#include "server/store/database_facts.h"

namespace server {
namespace {

/// What the check of the hash key is a hash of.
constexpr std::string_view kCheckedText = "holeshot hash key";

}  // namespace

void PrepareData(Database& database, const AccountSettings& accounts)
{
    const bool hasKey = !accounts.hashKey.empty();
    // A hash of a fixed text stands for the key, so keys can be compared without storing the key
    // itself.
    const std::string check = hasKey ? HashWithKey(accounts.hashKey, kCheckedText) : "";
    const std::string unicode = SkeletonsUnicodeVersion();
    bool isKeyReplaced = false;
    std::optional<std::string> oldUnicode;
    // -1 means that no rewrite ran; 0 is a real result, a rewrite that changed nothing, and is
    // still logged.
    int rewritten = -1;
    int withoutLook = 0;
    database.Write([&](Sql& sql) {
        const auto stored = store::FindFact(sql, store::kHashKeyCheck);
        // A missing check is not a replaced key: that case only warns below and then saves the
        // check.
        isKeyReplaced = hasKey && stored && *stored != check;
        if (isKeyReplaced && !accounts.replacesHashKey)
            throw std::runtime_error(
                "this database was used with another hash key: all servers of one database must "
                "share one key file (--hash-key). To start with a new key, which forgets every "
                "proven network, device proof and count of sign-in tries, give --new-hash-key");
        if (isKeyReplaced) store::ForgetKeyedData(sql);
        // The last version kept no check: what it hashed counts only with the key that it had.
        if (hasKey && !stored && store::HasAccounts(sql)) {
            const bool hasFile = !accounts.hashKeyFile.empty();
            base::log::Warning(
                "this database holds no check of its hash key: it takes {} as its own; a server "
                "of the last version must have used that same {}, or every proven network, device "
                "proof and count of sign-in tries that it stored counts for nothing",
                hasFile ? "the hash key file " + accounts.hashKeyFile : "the key that it was given",
                hasFile ? "file" : "key");
        }
        // This still compares with the value read at the start, so a missing check and a differing
        // one are both saved, and an equal one causes no write.
        if (hasKey && stored != check) store::SaveFact(sql, store::kHashKeyCheck, check);

        oldUnicode = store::FindFact(sql, store::kSkeletonsUnicode);
        // Each local that leaves the lambda is assigned inside it, so none depends on its value
        // from before.
        rewritten = -1;
        // A new database has no skeletons to read anew.
        if (oldUnicode != unicode && (oldUnicode || store::CountClans(sql) > 0))
            rewritten = store::RewriteClanSkeletons(sql);
        // Saved even where the rewrite was skipped, so a database without clans has its version on
        // record before the first clan comes.
        if (oldUnicode != unicode) store::SaveFact(sql, store::kSkeletonsUnicode, unicode);
        // Counted after any rewrite, so the number reflects the skeletons as they now stand.
        withoutLook = store::CountClansWithoutLook(sql);
    });

    if (isKeyReplaced)
        base::log::Warning(
            "a new hash key: forgot every proven network, device proof and count of sign-in tries");
    if (rewritten >= 0)
        base::log::Info(
            "made the clans' skeletons anew for Unicode {}, as they were made for {}: "
            "{} changed",
            unicode, oldUnicode.value_or("an unrecorded version"), rewritten);
    if (withoutLook > 0)
        base::log::Info("clans whose names look like an older clan's: {}", withoutLook);
}

}  // namespace server
