/*
 * Refuses text with too many values before it is parsed, and a root that is no object before the
 * caller's function sees it.
 */
#include "server/security/untrusted_json.h"

namespace server {

base::Result<> ReadUntrustedJson(std::string_view text,
                                 const std::function<void(base::JsonReader)>& read)
{
    if (base::HasTooManyValues(text)) return base::Failure{"too many values"};
    return base::ReadJson(text, [&read](base::JsonReader root) {
        if (!root.IsObject()) throw base::JsonError{"expected an object", {}};
        read(root);
    });
}

}  // namespace server
