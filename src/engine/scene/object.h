#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/value.h"

namespace engine {

namespace detail {
struct ObjectState;
}

/// A handle on an item, a 3D node or any other object of a scene. It reads as empty once the
/// object is destroyed; an empty handle ignores commands and answers with defaults.
///
/// Widget and node handles derive from it and add no state.
class Object {
public:
    Object() = default;
    explicit Object(QObject* native);

    explicit operator bool() const { return Native() != nullptr; }
    bool operator==(const Object& other) const { return Native() == other.Native(); }

    /// The same object through another kind of handle.
    template <std::derived_from<Object> Handle>
    Handle As() const
    {
        Handle handle;
        static_cast<Object&>(handle) = *this;
        return handle;
    }

    /// Its objectName, or else its id.
    std::string Name() const;

    /// Switches the object on or off (its `visible`), and with it the components of its tree.
    void SetActive(bool active) const;
    bool ActiveSelf() const;
    bool ActiveInHierarchy() const;

    Object Parent() const;
    std::vector<Object> Children() const;
    /// The first descendant with this objectName or id.
    Object Find(std::string_view name) const;
    void SetParent(const Object& parent) const;
    /// Moves a 2D item among its siblings; later ones are drawn in front and laid out last.
    void SetSiblingIndex(int index) const;

    /// Switches the object off now and destroys it with its tree at the end of the frame.
    void Destroy() const;
    void DestroyChildren() const;
    /// Lets a 2D item outlive its scene, in front of later scenes.
    void KeepAcrossScenes() const;

    /// QML properties, also grouped ones such as "font.family". Setting one ends its binding.
    bool Has(std::string_view property) const;
    template <class T>
    T Get(std::string_view property) const
    {
        T result{};
        GetValue(property).ReadInto(result);
        return result;
    }
    template <class T>
    void Set(std::string_view property, const T& value) const
    {
        SetValue(property, Value::From(value));
    }

    /// Calls a QML function or emits a signal.
    template <class... Args>
    Value Call(std::string_view function, const Args&... args) const
    {
        return CallWith(function, {Value::From(args)...});
    }

    /// The handlers of a QML signal. Use one list of argument types for each signal.
    template <class... Args>
    base::Event<Args...>& Signal(std::string_view name) const
    {
        using Event = base::Event<Args...>;
        if (void* known = FindSignal(name)) return *static_cast<Event*>(known);
        const auto event = std::make_shared<Event>();
        ConnectSignal(name, event,
                      TakingValues<Args...>([event](auto&... args) { (*event)(args...); }));
        return *event;
    }

    /// Runs an operation listed in SCENE_OPERATIONS, on the nearest component that has it: here or
    /// on an ancestor. In QML this is `Script.call("Name", ...)`.
    void Invoke(std::string_view operation, const Value::List& arguments = {}) const;

    /// Tells this object's enabled components that `other` has been entered.
    void SendTriggerEnter(const Object& other) const;

    template <class T>
    Ref<T> GetComponent() const
    {
        return FirstOf<T>(Components(Reach::Self));
    }
    template <class T>
    Ref<T> GetComponentInParent() const
    {
        return FirstOf<T>(Components(Reach::Ancestors));
    }
    /// These two look at the object itself and at descendants, switched off ones too.
    template <class T>
    Ref<T> GetComponentInChildren() const
    {
        return FirstOf<T>(Components(Reach::Descendants));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() const
    {
        std::vector<Ref<T>> found;
        for (Component* component : Components(Reach::Descendants)) {
            if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match);
        }
        return found;
    }
    /// Adds a component from code; its fields are not bound.
    template <class T>
    Ref<T> AddComponent() const
    {
        auto component = std::make_unique<T>();
        const Ref<T> ref(component.get());
        Attach(std::move(component));
        return ref;
    }

    /// What to tie a tween or handler to so that it ends with this object.
    const base::Owner* AsOwner() const;

    /// For the engine's own use of Qt.
    QObject* Native() const;
    void BindTo(const Value& value) { *this = Object(value.AsNative()); }

private:
    enum class Reach { Self, Ancestors, Descendants };

    template <class T>
    static Ref<T> FirstOf(const std::vector<Component*>& components)
    {
        for (Component* component : components) {
            if (T* match = dynamic_cast<T*>(component)) return match;
        }
        return {};
    }

    std::vector<Component*> Components(Reach reach) const;
    void Attach(std::unique_ptr<Component> component) const;
    Value GetValue(std::string_view property) const;
    void SetValue(std::string_view property, const Value& value) const;
    Value CallWith(std::string_view function, const Value::List& arguments) const;
    void* FindSignal(std::string_view name) const;
    void ConnectSignal(std::string_view name, std::shared_ptr<void> event,
                       std::function<void(const Value::List&)> raise) const;

    std::shared_ptr<detail::ObjectState> state;
};

}  // namespace engine
