#pragma once

#include "base/request_scope.h"
#include "engine/scene/fields.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

/// Lets QML name a component class in `Script.type`, and a Ref to it be bound. Write it once in the
/// class's .cpp file, inside its namespace; base classes need it too.
#define REGISTER_COMPONENT(Class) \
    static const bool registered##Class = ::engine::RegisterComponent<Class>(#Class)

namespace engine {

namespace detail {
class Lifecycle;
}

/// Behaviour that lives on a scene object. The engine calls its steps in the order declared here.
/// When a tree is created or switched on, each step runs for all of it before the next step does.
class Component : public base::Owner {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    /// The object that this component lives on.
    const Object& Self() const { return self; }

    /// Between OnEnable and OnDisable: its object is on, and it has not been disabled by itself.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enabled);

    /// Runs a routine up to its first wait. It ends when the object is switched off, and does not
    /// start while the object is off.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { routines.DropTies(); }

    /// What to tie a handler or tween to so that it is dropped at the next OnDisable.
    const base::Owner* WhileEnabled() const { return &whileEnabled; }

    /// Ties the answers of backend requests to the newest one (base::RequestScope). It is dropped
    /// when the component is switched off and when a view around it begins to hide, so a closed
    /// window or screen never draws a late answer.
    base::RequestScope& Requests() { return requests; }

protected:
    /// All fields of the new tree are filled. Runs for objects that are switched off too.
    virtual void OnBound() {}
    /// Once, when the object is first switched on.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame in which the component is enabled.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnTriggerEnter(const Object& /*other*/) {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// The window was minimised or restored.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    /// Runs if OnCreate has.
    virtual void OnDestroy() {}

    /// Within each step, components with a lower order come first, then parents before children.
    virtual int Order() const { return 0; }

private:
    friend class detail::Lifecycle;
    friend class Object;
    friend struct Listing;

    Object self;
    std::vector<Field> listedFields;
    std::vector<Operation> listedOperations;
    base::Owner routines;
    base::Owner whileEnabled;
    base::RequestScope requests;
    bool allowed = true;
    bool created = false;
    bool started = false;
    bool enabled = false;
};

void AddComponentType(const ComponentType& type);

template <std::derived_from<Component> T>
bool RegisterComponent(std::string_view name)
{
    ComponentType& type = componentType<T>;
    type.name = name;
    type.matches = [](const Component& other) { return dynamic_cast<const T*>(&other) != nullptr; };
    if constexpr (std::default_initializable<T>) {
        type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    AddComponentType(type);
    return true;
}

/// Holds the scene and the objects kept across scenes.
Object StageRoot();

/// Every component of a class on the stage, on objects that are switched off too.
template <class T>
std::vector<Ref<T>> FindComponents()
{
    return StageRoot().GetComponentsInChildren<T>();
}

}  // namespace engine
