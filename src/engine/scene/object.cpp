/*
 * Implements the handle on a QML object. Handles on the same object share one ObjectState, and
 * they all read as empty once its native pointer is cleared. Changes that can switch components on
 * or off go through Lifecycle, and destruction is only requested there, so a doomed object exists
 * until the frame ends. Children and Find leave such objects out.
 */
#include "engine/scene/object.h"

#include <QQuickItem>

#include "base/log.h"
#include "engine/host/guarded.h"
#include "engine/scene/detail/hierarchy.h"
#include "engine/scene/detail/lifecycle.h"
#include "engine/scene/detail/object_state.h"
#include "engine/scene/detail/qt_value.h"
#include "engine/scene/detail/stage.h"

namespace engine {

using detail::Lifecycle;
using detail::ObjectState;

namespace {

// Uses Find rather than Of, so that asking does not create a state for an object that never needed
// one.
bool IsDoomed(QObject* object)
{
    const ObjectState* state = ObjectState::Find(object);
    return state && state->doomed;
}

}  // namespace

Object::Object(QObject* native) : state(native ? ObjectState::Of(native) : nullptr) {}

QObject* Object::Native() const
{
    return state ? state->native : nullptr;
}

// Never returns null. A handle that had an object returns that object's state, even after its
// destruction; a handle that never had one gets a shared owner that has already been released.
const base::Owner* Object::AsOwner() const
{
    static ObjectState gone;
    if (state) return state.get();
    gone.Release();
    return &gone;
}

std::string Object::Name() const
{
    return *this ? detail::NameOf(Native()).toStdString() : std::string();
}

void Object::SetActive(bool active) const
{
    // The doomed test keeps an object awaiting destruction from being shown again.
    if (!*this || state->doomed || active == ActiveSelf()) return;
    Lifecycle::Get().Switch(Native(), [&] { Set("visible", active); });
}

bool Object::ActiveSelf() const
{
    return *this && detail::IsSwitchedOn(Native());
}

// Unlike ActiveSelf, this is also false for a doomed object.
bool Object::ActiveInHierarchy() const
{
    return *this && !state->doomed && detail::IsSwitchedOnWithAncestors(Native());
}

Object Object::Parent() const
{
    return Object(*this ? detail::ParentOf(Native()) : nullptr);
}

std::vector<Object> Object::Children() const
{
    std::vector<Object> children;
    if (!*this) return children;
    for (QObject* child : detail::ChildrenOf(Native())) {
        if (!IsDoomed(child) && !detail::IsRepeater(child)) children.emplace_back(child);
    }
    return children;
}

Object Object::Find(std::string_view name) const
{
    if (!*this) return {};
    const QString wanted = detail::ToQString(name);
    QObject* found = nullptr;
    // The callback cannot stop the walk, so `found` makes it ignore everything after the first
    // match. The walk starts with the object itself, which must not match its own name.
    detail::ForEachInTree(Native(), [&](QObject* object) {
        if (found || object == Native() || IsDoomed(object)) return;
        if (detail::HasName(object, wanted)) found = object;
    });
    return Object(found);
}

void Object::SetParent(const Object& parent) const
{
    if (!*this || !parent) return;
    // A new parent can change whether the tree is shown, so the move runs inside Switch, which
    // then brings the components into line.
    Lifecycle::Get().Switch(Native(), [&] { detail::Reparent(Native(), parent.Native()); });
}

// The index counts among the other siblings, without this one. With A, B, C, moving C to 1 puts it
// before B: A, C, B. Moving A to 2 finds only B and C left, so it goes after C. A negative index
// means first place. Does nothing for an object that is not a 2D item or has no siblings.
void Object::SetSiblingIndex(int index) const
{
    auto* item = qobject_cast<QQuickItem*>(Native());
    auto others = Parent().Children();
    std::erase(others, *this);
    if (!item || others.empty()) return;
    const auto itemOf = [](const Object& other) {
        return qobject_cast<QQuickItem*>(other.Native());
    };
    if (index < std::ssize(others)) {
        item->stackBefore(itemOf(others[std::max(index, 0)]));
    } else {
        item->stackAfter(itemOf(others.back()));
    }
}

void Object::Destroy() const
{
    if (*this) Lifecycle::Get().Doom(Native());
}

void Object::DestroyChildren() const
{
    // Children returns its own list, so dooming a child does not disturb the loop.
    for (const Object& child : Children()) {
        child.Destroy();
    }
}

void Object::KeepAcrossScenes() const
{
    if (*this) detail::Stage::Get().Keep(*this);
}

void Object::Invoke(std::string_view operation, const Value::List& arguments) const
{
    if (!*this) return;
    // The components come nearest object first, so the first one listing the name wins and hides
    // any further up. A disabled component is called too.
    for (Component* component : Components(Reach::Ancestors)) {
        const auto& operations = component->listedOperations;
        const auto found = std::ranges::find(operations, operation, &Operation::name);
        if (found != operations.end()) return Guarded([&] { found->call(arguments); });
    }
    base::log::Error("{}: no component lists the operation \"{}\"", detail::PlaceOf(Native()),
                     operation);
}

void Object::SendTriggerEnter(const Object& other) const
{
    // The list is taken before the first call, so a component attached by a handler is not told.
    // `enabled` is read just before each call, so a handler can still switch off a later
    // component.
    for (Component* component : Components(Reach::Self)) {
        if (component->enabled) Guarded([&] { component->OnTriggerEnter(other); });
    }
}

std::vector<Component*> Object::Components(Reach reach) const
{
    std::vector<Component*> components;
    if (!*this) return components;
    const auto collect = [&](QObject* object) {
        const ObjectState* found = ObjectState::Find(object);
        // Doomed objects are skipped, except the one that the handle refers to, which can still be
        // asked for its own components.
        if (!found || (found->doomed && object != Native())) return;
        for (const auto& component : found->components) {
            components.push_back(component.get());
        }
    };
    if (reach == Reach::Descendants) {
        detail::ForEachInTree(Native(), collect);
        return components;
    }
    // Goes from the object towards the root, so its own components precede its parent's; for Self
    // it stops after one round.
    for (QObject* object = Native(); object; object = detail::ParentOf(object)) {
        collect(object);
        if (reach == Reach::Self) break;
    }
    return components;
}

void Object::Attach(std::unique_ptr<Component> component) const
{
    // On an empty handle the component is destroyed when this returns.
    if (*this) Lifecycle::Get().Attach(Native(), std::move(component));
}

}  // namespace engine
