#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/result.h"

namespace base {

/// A value of the wrong kind, with the way to it. Thrown while reading; ReadJson catches it.
struct JsonError {
    std::string problem;
    std::string path;
};

/// The values that a read passed over, each with the way to it from the root.
using JsonFaults = std::vector<JsonError>;

/// One value of a parsed document. Asking for the wrong kind throws JsonError.
class JsonReader {
public:
    explicit JsonReader(const nlohmann::ordered_json& value, JsonFaults* faults = nullptr)
        : value(&value), faults(faults)
    {
    }

    /// Where a read that passes over what it cannot use lists it; null for one that fails.
    JsonFaults* Faults() const { return faults; }

    bool IsNull() const;
    bool IsText() const;
    bool IsObject() const;

    bool Bool() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    /// A number whose size is `limit` at most.
    double Number(double limit) const;
    const std::string& Text() const;
    /// This value as JSON text.
    std::string Raw() const;

    /// Reads the member if the object has it.
    void Member(std::string_view key, const std::function<void(JsonReader)>& read) const;
    void ForEachMember(const std::function<void(const std::string&, JsonReader)>& read) const;
    void ForEachElement(const std::function<void(JsonReader)>& read) const;

private:
    const nlohmann::ordered_json* value;
    JsonFaults* faults;
};

/// Parses `text` and hands its root to `read`. Fails on bad syntax, excessive nesting or JsonError.
/// The readers that it hands out carry `faults`.
Result<> ReadJson(std::string_view text, const std::function<void(JsonReader)>& read,
                  JsonFaults* faults = nullptr);

/// The most values that a text from another machine may hold. Reading one costs in proportion to
/// its bytes whatever its shape, and nothing honest needs more.
inline constexpr int kMostUntrustedValues = 2000;

/// Whether `json` separates more than `most` values by commas, told without parsing it.
bool HasTooManyValues(std::string_view json, int most = kMostUntrustedValues);

}  // namespace base
