#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "base/color.h"
#include "base/content.h"
#include "base/enum_names.h"
#include "base/record.h"

class QObject;

namespace engine {

/// A QML value on its way to or from C++. It may point at an object, so it is not for keeping.
/// Asking for the wrong kind throws base::ContentError.
class Value {
public:
    using List = std::vector<Value>;
    using Members = std::vector<std::pair<std::string, Value>>;
    using Data = std::variant<std::monostate, bool, double, std::string, base::Color, glm::vec2,
                              glm::vec3, QObject*, List, Members>;

    Value();
    explicit Value(Data data);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(Value);
    ~Value();

    /// From a number, text, colour, vector, object handle, enumeration (by name), record or list.
    template <class T>
    static Value From(const T& value);

    /// Into any of those, or an engine::Ref, an optional or a map. Null leaves `target` as it is.
    template <class T>
    void ReadInto(T& target) const;

    const Data& Held() const { return data; }
    bool IsNull() const;
    bool AsBool() const;
    double AsNumber() const;
    const std::string& AsText() const;
    base::Color AsColor() const;
    glm::vec2 AsVec2() const;
    glm::vec3 AsVec3() const;
    QObject* AsNative() const;
    /// The elements of a list, the items of a Repeater, or the children of any other object.
    List AsList() const;
    const Members& AsMembers() const;
    /// A member of a script object or a property of a QML object; null if there is none.
    Value Member(std::string_view name) const;

    [[noreturn]] static void Fail(std::string_view expectation);

private:
    Data data;
};

template <class T>
Value Value::From(const T& value)
{
    if constexpr (std::same_as<T, Value>) {
        return value;
    } else if constexpr (std::same_as<T, bool>) {
        return Value(Data(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Value(Data(static_cast<double>(value)));
    } else if constexpr (base::NamedEnum<T>) {
        return From(base::EnumName(value));
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        return Value(Data(std::string(value)));
    } else if constexpr (requires { value.Native(); }) {
        return Value(Data(value.Native()));
    } else if constexpr (base::Record<T>) {
        Members members;
        base::ForEachField(value, [&](std::string_view name, const auto& field) {
            members.emplace_back(name, From(field));
        });
        return Value(Data(std::move(members)));
    } else if constexpr (requires { value.begin(); }) {
        List list;
        for (const auto& element : value) {
            list.push_back(From(element));
        }
        return Value(Data(std::move(list)));
    } else {
        return Value(Data(value));
    }
}

template <class T>
void Value::ReadInto(T& target) const
{
    if (IsNull()) return;
    if constexpr (std::same_as<T, Value>) {
        target = *this;
    } else if constexpr (requires { target.BindTo(*this); }) {
        target.BindTo(*this);
    } else if constexpr (std::same_as<T, bool>) {
        target = AsBool();
    } else if constexpr (std::is_arithmetic_v<T>) {
        target = static_cast<T>(AsNumber());
    } else if constexpr (base::NamedEnum<T>) {
        if (AsText().empty()) return;
        const auto named = base::EnumFromName<T>(AsText());
        if (!named) Fail("a known name, not \"" + AsText() + '"');
        target = *named;
    } else if constexpr (std::same_as<T, std::string>) {
        target = AsText();
    } else if constexpr (std::same_as<T, base::Color>) {
        target = AsColor();
    } else if constexpr (std::same_as<T, glm::vec2>) {
        target = AsVec2();
    } else if constexpr (std::same_as<T, glm::vec3>) {
        target = AsVec3();
    } else if constexpr (requires { target.has_value(); }) {
        ReadInto(target.emplace());
    } else if constexpr (base::Record<T>) {
        base::ForEachField(
            target, [this](std::string_view name, auto& field) { Member(name).ReadInto(field); });
    } else if constexpr (requires { typename T::mapped_type; }) {
        for (const auto& [name, member] : AsMembers()) {
            typename T::key_type key{};
            From(name).ReadInto(key);
            member.ReadInto(target[key]);
        }
    } else {
        const List list = AsList();
        if constexpr (requires { target.resize(0); }) target.resize(list.size());
        if (target.size() != list.size()) Fail(std::to_string(target.size()) + " elements");
        for (std::size_t i = 0; i < list.size(); ++i) {
            list[i].ReadInto(target[i]);
        }
    }
}

/// Wraps a function with typed parameters as one that takes a list of values.
template <class... Args, class Function>
auto TakingValues(Function function)
{
    return [function](const Value::List& values) {
        if (values.size() < sizeof...(Args)) Value::Fail("more arguments");
        std::tuple<std::remove_cvref_t<Args>...> arguments;
        const auto call = [&](auto&... argument) {
            [[maybe_unused]] std::size_t next = 0;
            (values[next++].ReadInto(argument), ...);
            function(argument...);
        };
        std::apply(call, arguments);
    };
}

}  // namespace engine
