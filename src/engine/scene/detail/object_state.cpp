#include "engine/scene/detail/object_state.h"

#include <unordered_map>

#include <QObject>

#include "engine/scene/detail/lifecycle.h"

namespace engine::detail {
namespace {

std::unordered_map<QObject*, std::shared_ptr<ObjectState>>& States()
{
    static std::unordered_map<QObject*, std::shared_ptr<ObjectState>> states;
    return states;
}

/// Also covers objects that QML itself destroys, such as a Repeater's.
void OnNativeDestroyed(QObject* native)
{
    const auto entry = States().extract(native);
    entry.mapped()->native = nullptr;
    entry.mapped()->Release();
}

}  // namespace

std::shared_ptr<ObjectState> ObjectState::Of(QObject* native)
{
    auto& state = States()[native];
    if (!state) {
        state = std::make_shared<ObjectState>();
        state->native = native;
        QObject::connect(native, &QObject::destroyed, OnNativeDestroyed);
    }
    return state;
}

ObjectState* ObjectState::Find(QObject* native)
{
    const auto found = States().find(native);
    return found == States().end() ? nullptr : found->second.get();
}

void ObjectState::Release()
{
    doomed = true;
    if (!components.empty()) Lifecycle::Get().Retire(std::exchange(components, {}));
    native = nullptr;
    Expire();
    // A handler often holds a handle on this very object, which would keep the state alive.
    events.clear();
}

}  // namespace engine::detail
