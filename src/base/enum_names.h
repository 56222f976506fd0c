#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

/// Declares an enumeration whose values know their names. A value may be given a decimal number.
///
///     NAMED_ENUM(Drive, Front, Rear, All = 5);
#define NAMED_ENUM(Name, ...)                                         \
    enum class Name : std::int32_t { __VA_ARGS__ };                   \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) \
    {                                                                 \
        return #__VA_ARGS__;                                          \
    }                                                                 \
    static_assert(true)

/// As NAMED_ENUM, inside a class.
#define NESTED_ENUM(Name, ...)                              \
    enum class Name : std::int32_t { __VA_ARGS__ };         \
    friend constexpr std::string_view EnumDeclaration(Name) \
    {                                                       \
        return #__VA_ARGS__;                                \
    }                                                       \
    static_assert(true)

namespace base {

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value)
{
    EnumDeclaration(value);
};

/// The names and numbers of one enumeration, in the order declared.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        std::int32_t number;
    };

    explicit EnumTable(std::string_view declaration);

    const std::vector<Entry>& Entries() const { return entries; }
    std::string_view NameOf(std::int32_t number) const;
    std::optional<std::int32_t> NumberOf(std::string_view name) const;

private:
    std::vector<Entry> entries;
};

template <NamedEnum E>
const EnumTable& EnumTableOf()
{
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
}

/// Empty for a number that has no name.
template <NamedEnum E>
std::string_view EnumName(E value)
{
    return EnumTableOf<E>().NameOf(static_cast<std::int32_t>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name)
{
    const auto number = EnumTableOf<E>().NumberOf(name);
    return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const auto& entry : EnumTableOf<E>().Entries()) {
        values.push_back(static_cast<E>(entry.number));
    }
    return values;
}

/// The number of an enumeration value, for indexing.
template <class E>
requires std::is_enum_v<E>
constexpr int Index(E value)
{
    return static_cast<int>(value);
}

}  // namespace base

/// Formats a value as its name: `fmt::format("Cars/Picture/{}", carName)`.
template <base::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    template <class Context>
    auto format(E value, Context& context) const
    {
        const auto name = base::EnumName(value);
        if (name.empty()) return fmt::format_to(context.out(), "{}", base::Index(value));
        return fmt::formatter<std::string_view>::format(name, context);
    }
};
