#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/ordered_map.h"
#include "vorn/core/records/custom_data/custom_data_bases.h"
#include "vorn/core/records/json/json_plugin.h"

namespace vorn {

/// The value of one field of custom data. An enumeration becomes its name, and a field of any
/// other kind its JSON text.
using CustomDataValue = std::variant<std::string, bool, int, float, std::vector<std::string>,
                                     std::vector<int>, std::vector<float>>;

/// Custom data by field name, for readers that do not know its class.
using CustomDataMap = base::OrderedMap<std::string, CustomDataValue>;

template <std::derived_from<VornBaseCustomData> T>
CustomDataMap ToDictionary(const T& data)
{
    CustomDataMap map;
    base::ForEachField(data, [&]<class Field>(std::string_view name, const Field& field) {
        CustomDataValue& value = map[std::string(name)];
        if constexpr (requires { value.emplace<Field>(field); }) {
            value.emplace<Field>(field);
        } else if constexpr (base::NamedEnum<Field>) {
            value = fmt::to_string(field);
        } else {
            value = JsonPlugin::ToJson(field);
        }
    });
    return map;
}

/// Drops the fields that every item's custom data has, which leaves the game's own.
CustomDataMap WithoutItemFields(CustomDataMap map);

/// Makes a custom-data class known under the name by which backend data refers to it.
class CustomDataClass {
public:
    template <std::derived_from<VornBaseCustomData> T>
    static bool Register(std::string name)
    {
        return Add(std::move(name), [](std::string_view text) {
            const auto data = JsonPlugin::FromPackedOrPlain<T>(text);
            return data ? std::optional(ToDictionary(*data)) : std::nullopt;
        });
    }

    /// Reads packed or plain JSON as the named class. None for an unknown name or unreadable text.
    static std::optional<CustomDataMap> Read(const std::string& name, std::string_view text);

    using Reader = std::function<std::optional<CustomDataMap>(std::string_view)>;

private:
    static bool Add(std::string name, Reader reader);
};

/// Registers a class under its own name when the program starts; goes in a source file.
#define REGISTER_CUSTOM_DATA(Class)                           \
    [[maybe_unused]] static const bool k##Class##Registered = \
        ::vorn::CustomDataClass::Register<Class>(#Class)

}  // namespace vorn
