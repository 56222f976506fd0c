#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "engine/scene/object.h"

/// Lists the fields that the engine fills from QML, each from the property or id of its name. A
/// name that QML lacks is a load error; a property that is null leaves the field as it is.
///
/// A field can be a number, bool, text, colour, glm vector, named enumeration (a string in QML),
/// Object or other handle, Ref, Template, record, or a list or map of those. A list binds to an
/// array, to a Repeater's items or to an item's children. Each class lists only its own fields.
#define SCENE_FIELDS(...) \
    [[no_unique_address]] ::engine::Listing sceneFields_{this, #__VA_ARGS__, true, {__VA_ARGS__}};

/// As SCENE_FIELDS, for fields that keep their initial value where QML does not name them.
#define OPTIONAL_SCENE_FIELDS(...)                                \
    [[no_unique_address]] ::engine::Listing optionalSceneFields_{ \
        this, #__VA_ARGS__, false, {__VA_ARGS__}};

/// Lists the methods (16 at most) that QML and timelines may call by name; see Object::Invoke.
#define SCENE_OPERATIONS(...)                                 \
    [[no_unique_address]] ::engine::Listing sceneOperations_{ \
        this, #__VA_ARGS__, {ENGINE_RESCAN(ENGINE_OPERATIONS(__VA_ARGS__))}};

#define ENGINE_OPERATIONS(name, ...)                                         \
    ::engine::Operation(this, &std::remove_pointer_t<decltype(this)>::name), \
        __VA_OPT__(ENGINE_MORE_OPERATIONS ENGINE_PARENTHESES(__VA_ARGS__))
#define ENGINE_MORE_OPERATIONS() ENGINE_OPERATIONS
#define ENGINE_PARENTHESES ()
#define ENGINE_RESCAN(...) ENGINE_SCAN(ENGINE_SCAN(ENGINE_SCAN(ENGINE_SCAN(__VA_ARGS__))))
#define ENGINE_SCAN(...) ENGINE_PASS(ENGINE_PASS(ENGINE_PASS(__VA_ARGS__)))
#define ENGINE_PASS(...) __VA_ARGS__

namespace engine {

/// One member of a component and the way to fill it.
struct Field {
    template <class T>
    requires(!std::same_as<T, Field> && !std::is_const_v<T>) Field(T& member)
        : address(&member),
          read([](const Value& value, void* target) { value.ReadInto(*static_cast<T*>(target)); }),
          wantsObject(std::derived_from<T, Object> || std::derived_from<T, AnyRef>)
    {
    }

    void* address;
    void (*read)(const Value& value, void* target);
    bool wantsObject;
    bool required = true;
    std::string_view name;
};

/// One method of a component that can be called by name.
struct Operation {
    template <class Target, class Class, class... Args>
    Operation(Target* target, void (Class::*method)(Args...))
        : call(TakingValues<Args...>([=](auto&... args) { (target->*method)(args...); }))
    {
    }

    std::function<void(const Value::List&)> call;
    std::string_view name;
};

/// Adds to a component's lists while the component is constructed, one class after another.
struct Listing {
    Listing(Component* component, std::string_view names, bool required,
            std::initializer_list<Field> fields);
    Listing(Component* component, std::string_view names,
            std::initializer_list<Operation> operations);
};

}  // namespace engine
