#include "server/security/untrusted_json.h"

namespace server {
namespace {

/// The time to parse an object grows with the square of its members, and no client needs many.
constexpr int kMaxValues = 2000;

bool HasTooManyValues(std::string_view json)
{
    int commas = 0;
    bool inText = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (json[i] == '"') inText = !inText;
        if (inText && json[i] == '\\') ++i;
        if (!inText && json[i] == ',' && ++commas > kMaxValues) return true;
    }
    return false;
}

}  // namespace

base::Result<> ReadUntrustedJson(std::string_view text,
                                 const std::function<void(base::JsonReader)>& read)
{
    if (HasTooManyValues(text)) return base::Failure{"too many values"};
    return base::ReadJson(text, [&read](base::JsonReader root) {
        if (!root.IsObject()) throw base::JsonError{"expected an object", {}};
        read(root);
    });
}

}  // namespace server
