/*
 * Makes the components that QML objects ask for and runs their steps. Announced objects wait until
 * Adopt creates their components, binds the fields and calls OnBound; Refresh then compares each
 * component with the state of its object and runs OnDisable, OnCreate and OnEnable as needed.
 * Newly enabled components wait for OnStart, after which RunStep reaches them through the cached
 * list from Running(). Destruction is put off: Doom switches a tree off at once, and EndFrame
 * releases and deletes it. Steps may switch, create or doom objects, so references are checked
 * again before use.
 */
#include "engine/scene/detail/lifecycle.h"

#include <algorithm>
#include <map>

#include <QQuickItem>
#include <QSet>

#include "base/text.h"
#include "engine/host/guarded.h"
#include "engine/scene/detail/hierarchy.h"
#include "engine/scene/detail/object_state.h"
#include "engine/scene/detail/qt_internals.h"
#include "engine/scene/detail/script.h"

namespace engine {
namespace {

std::multimap<std::string_view, const ComponentType*, std::less<>>& ComponentTypes()
{
    static std::multimap<std::string_view, const ComponentType*, std::less<>> types;
    return types;
}

detail::Lifecycle* current = nullptr;

}  // namespace

void AddComponentType(const ComponentType& type)
{
    ComponentTypes().emplace(type.name, &type);
}

namespace detail {

Lifecycle::Lifecycle()
{
    current = this;
}

Lifecycle::~Lifecycle()
{
    retired.clear();
    current = nullptr;
}

Lifecycle& Lifecycle::Get()
{
    if (!current) throw std::logic_error("the engine is not running");
    return *current;
}

void Lifecycle::Announce(QObject* object)
{
    announced.emplace_back(object);
}

void Lifecycle::Adopt(QObject* root)
{
    // Taken out first, so that objects announced while this runs are left for the next Adopt.
    const auto objects = std::exchange(announced, {});
    QSet<QObject*> waiting(objects.begin(), objects.end());
    Components made;
    const auto create = [&](QObject* object) {
        // An object leaves `waiting` when its components are made. That keeps the second pass over
        // `objects` from making them again for those found in the tree.
        if (!object || !waiting.remove(object)) return;
        std::ranges::copy(CreateComponents(object), std::back_inserter(made));
    };
    try {
        // The tree goes first to get parents before children; the second pass picks up what was
        // announced outside it.
        if (root) ForEachInTree(root, create);
        std::ranges::for_each(objects, create);
        // Binding starts only when every component exists, since a field may refer to a component
        // made later in the list.
        for (const auto& component : made) {
            BindFields(*component);
        }
    } catch (const base::ContentError&) {
        for (const auto& component : made) {
            // The gathered components may have unfilled fields, so no later Refresh may enable
            // them.
            component->allowed = false;
        }
        throw;
    }

    SortByOrder(made);
    for (const auto& component : made) {
        if (component) Guarded([&] { component->OnBound(); });
    }
    Refresh(std::move(made));
}

void Lifecycle::Attach(QObject* object, std::unique_ptr<Component> component)
{
    const auto added = Add(object, std::move(component));
    added->OnBound();
    Refresh({added});
}

Lifecycle::Components Lifecycle::CreateComponents(QObject* object)
{
    Components made;
    for (const std::string& entry : base::Split(Script::TypesOf(object), ',')) {
        const auto name = base::Trim(entry);
        const auto [first, last] = ComponentTypes().equal_range(name);
        // A distance of 0 is an unknown name and 2 is a name shared by two classes. A class
        // without a default constructor has no `create` and is refused too.
        if (std::distance(first, last) != 1 || !first->second->create) {
            throw base::ContentError(fmt::format(
                "{}: \"{}\" does not name exactly one component class", PlaceOf(object), name));
        }
        made.push_back(Add(object, first->second->create()));
    }
    return made;
}

Ref<Component> Lifecycle::Add(QObject* object, std::unique_ptr<Component> component)
{
    auto& siblings = ObjectState::Of(object)->components;
    // One set of connections serves all components of an object, so it is made with the first.
    if (siblings.empty()) WatchVisibility(object);
    component->self = Object(object);
    return all.emplace_back(siblings.emplace_back(std::move(component)).get());
}

void Lifecycle::WatchVisibility(QObject* object)
{
    const auto notice = [] {
        // Changes made inside Switch are followed by its own Refresh. Others only leave a mark,
        // and BeginFrame catches up with them.
        if (current && current->switchDepth == 0) current->switchedByQml = true;
    };
    // An item hears when an ancestor is switched, but a 3D node does not.
    QObject* above = object;
    // Connects to each 3D node on the way up and stops at the first object that is not one,
    // usually the view, whose item signal covers everything above it. For a 2D item the loop ends
    // at once and only the item is watched.
    for (; auto* node = qobject_cast<QQuick3DNode*>(above); above = ParentOf(above)) {
        QObject::connect(node, &QQuick3DNode::visibleChanged, object, notice);
    }
    if (auto* item = qobject_cast<QQuickItem*>(above)) {
        QObject::connect(item, &QQuickItem::visibleChanged, object, notice);
    }
}

void Lifecycle::BindFields(Component& component)
{
    QObject* object = component.self.Native();
    // The list is emptied as it is taken, so fields are bound once. An optional field that finds
    // nothing keeps its initial value.
    for (const Field& field : std::exchange(component.listedFields, {})) {
        try {
            const auto value = FindField(object, field.name, field.wantsObject);
            if (value) field.read(*value, field.address);
            if (!value && field.required) Value::Fail("an id or a property of that name");
        } catch (const base::ContentError& error) {
            throw base::ContentError(fmt::format("{}: field \"{}\" of {}: {}", PlaceOf(object),
                                                 field.name, Script::TypesOf(object),
                                                 error.what()));
        }
    }
}

void Lifecycle::Switch(QObject* root, const std::function<void()>& change)
{
    ++switchDepth;
    change();
    --switchDepth;
    // Runs after the depth is back down, when the change is complete, so a component whose object
    // went off and on again within it sees neither step.
    Refresh(ComponentsInTree(root));
}

void Lifecycle::Refresh(Components components)
{
    // Any step may switch objects again, so each one checks afresh.
    SortByOrder(components);
    for (const auto& component : components) {
        if (!component || ShouldBeEnabled(component)) continue;
        Disable(*component);
        // Routines depend on the object alone: SetEnabled(false) on an object that is still on
        // leaves them running. The reference is checked again because OnDisable may have ended the
        // component.
        if (component && !component->self.ActiveInHierarchy()) component->StopAllRoutines();
    }
    for (const auto& component : components) {
        // `created` is set before OnCreate runs, so a nested Refresh from inside it does not call
        // it twice. `enabled` works the same way below.
        if (!ShouldBeEnabled(component) || std::exchange(component->created, true)) continue;
        Guarded([&] { component->OnCreate(); });
    }
    for (const auto& component : components) {
        if (!ShouldBeEnabled(component) || std::exchange(component->enabled, true)) continue;
        runningIsStale = true;
        if (!component->started) waitingToStart.push_back(component);
        Guarded([&] { component->OnEnable(); });
    }
}

bool Lifecycle::ShouldBeEnabled(const Ref<Component>& component)
{
    return component && component->allowed && component->self.ActiveInHierarchy();
}

void Lifecycle::SortByOrder(Components& components)
{
    std::erase_if(components, [](const auto& component) { return !component; });
    // The sort is stable, so components of equal order keep the order they came in, which for a
    // tree is parents before children.
    std::ranges::stable_sort(components, {}, [](const auto& each) { return each->Order(); });
}

void Lifecycle::Disable(Component& component)
{
    if (!std::exchange(component.enabled, false)) return;
    runningIsStale = true;
    // Handlers and requests are dropped before OnDisable, so none of them can answer a component
    // that is already off.
    component.whileEnabled.DropTies();
    component.requests.Drop();
    Guarded([&] { component.OnDisable(); });
}

void Lifecycle::End(Component& component)
{
    component.allowed = false;
    Disable(component);
    // OnDestroy is owed only after OnCreate, and clearing `created` keeps a second End from
    // repeating it.
    if (std::exchange(component.created, false)) Guarded([&] { component.OnDestroy(); });
}

void Lifecycle::Doom(QObject* object)
{
    if (std::exchange(ObjectState::Of(object)->doomed, true)) return;
    doomed.emplace_back(object);
    // Hiding the object runs OnDisable for the whole tree now, while the objects stay in memory
    // until EndFrame.
    Switch(object, [object] { object->setProperty("visible", false); });
}

void Lifecycle::ReleaseTree(QObject* root)
{
    // The last steps all run while the rest of the tree is still there for them.
    const Components components = ComponentsInTree(root);
    for (const auto& component : components) {
        if (!component) continue;
        component->allowed = false;
        // Everything is disabled before the first OnDestroy. The Disable inside End then finds
        // `enabled` false and does nothing.
        Disable(*component);
    }
    for (const auto& component : components) {
        if (component) End(*component);
    }
    ForEachInTree(root, [](QObject* object) {
        if (ObjectState* state = ObjectState::Find(object)) state->Release();
        // A Repeater's items have no owner in the tree and outlive their parent for a moment, in
        // which their bindings must not run.
        if (!object->parent()) QQmlData::markAsDeleted(object);
    });
}

void Lifecycle::Retire(std::vector<std::unique_ptr<Component>> components)
{
    for (auto& component : components) {
        End(*component);
        component->StopAllRoutines();
        component->whileEnabled.DropTies();
        component->requests.Drop();
        component->Expire();
        // Kept until EndFrame instead of being freed here, because one of the component's own
        // methods may still be running further up the call stack.
        retired.push_back(std::move(component));
    }
}

void Lifecycle::BeginFrame()
{
    if (!announced.empty()) Guarded([this] { Adopt(nullptr); });
    // Passes a copy of `all`, so components added by a step do not disturb the loops in Refresh.
    if (std::exchange(switchedByQml, false)) Refresh(all);
    StartWaiting();
}

void Lifecycle::StartWaiting()
{
    // An OnStart may enable further components; they join a new batch and start before this
    // returns.
    while (!waitingToStart.empty()) {
        Components starting = std::exchange(waitingToStart, {});
        SortByOrder(starting);
        for (const auto& component : starting) {
            // A component switched off before its start is dropped from the batch. `started` stays
            // false, so Refresh queues it again when it is next enabled.
            if (!component || !component->enabled || component->started) continue;
            component->started = true;
            runningIsStale = true;
            Guarded([&] { component->OnStart(); });
        }
    }
}

const Lifecycle::Components& Lifecycle::Running()
{
    // Rebuilt only after something was enabled, disabled or started; otherwise the sorted list is
    // reused for each step.
    if (!std::exchange(runningIsStale, false)) return running;
    std::erase_if(all, [](const auto& component) { return !component; });
    running.clear();
    std::ranges::copy_if(all, std::back_inserter(running),
                         [](const auto& each) { return each->enabled && each->started; });
    SortByOrder(running);
    return running;
}

void Lifecycle::RunStep(void (Component::*step)())
{
    StartWaiting();
    for (const auto& ref : Running()) {
        Component* component = ref.Get();
        // A component that an earlier one in this step switched off is skipped. One that gets
        // enabled during the step has to wait for the next RunStep.
        if (component && component->enabled) Guarded([&] { (component->*step)(); });
    }
}

void Lifecycle::Pause(bool paused)
{
    // Walks a copy, so that a handler which leads to another Running() call cannot rebuild the
    // list under the loop.
    for (const auto& component : Components(Running())) {
        if (component) Guarded([&] { component->OnApplicationPause(paused); });
    }
}

void Lifecycle::EndFrame()
{
    // OnDestroy may doom more objects, so this repeats until none are left.
    while (!doomed.empty()) {
        for (const Object& object : std::exchange(doomed, {})) {
            QObject* native = object.Native();
            // Already gone, for instance because its parent was doomed too and was deleted earlier
            // in this loop.
            if (!native) continue;
            ReleaseTree(native);
            delete native;
        }
    }
    // The list is detached before its components are destroyed, so anything retired by a
    // destructor goes into a fresh list and waits for the next EndFrame.
    std::exchange(retired, {}).clear();
}

Lifecycle::Components Lifecycle::ComponentsInTree(QObject* root)
{
    Components components;
    ForEachInTree(root, [&](QObject* object) {
        const ObjectState* state = ObjectState::Find(object);
        if (!state) return;
        for (const auto& component : state->components) {
            components.emplace_back(component.get());
        }
    });
    return components;
}

}  // namespace detail
}  // namespace engine
