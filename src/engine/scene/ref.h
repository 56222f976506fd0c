#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "base/owner.h"

namespace engine {

class Component;
class Value;

/// What REGISTER_COMPONENT records about a class.
struct ComponentType {
    std::string_view name;
    std::unique_ptr<Component> (*create)() = nullptr;  ///< Null for an abstract class.
    bool (*matches)(const Component&) = nullptr;
};

/// A variable, so that a Ref can be bound where its class is only declared.
template <class T>
inline ComponentType componentType;

/// What all kinds of Ref share.
class AnyRef {
public:
    explicit operator bool() const { return watch.Alive(); }
    bool operator==(const AnyRef& other) const { return Target() == other.Target(); }

protected:
    AnyRef() = default;
    explicit AnyRef(Component* component);

    Component* Target() const { return watch.Alive() ? component : nullptr; }
    /// Throws when empty; the frame loop logs that as an error and goes on.
    Component& LiveTarget() const;
    void Bind(const Value& value, const ComponentType& type);

private:
    Component* component = nullptr;
    base::Watch watch;
};

/// A reference to a component that reads as empty once the component is destroyed. A header needs
/// only a forward declaration of T.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(T* component) : AnyRef(component) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>)
        Ref(const Ref<Derived>& other)
        : AnyRef(other)
    {
    }

    T* Get() const { return static_cast<T*>(Target()); }
    T& operator*() const { return static_cast<T&>(LiveTarget()); }
    T* operator->() const { return &**this; }

    void BindTo(const Value& value) { Bind(value, componentType<T>); }
};

}  // namespace engine
