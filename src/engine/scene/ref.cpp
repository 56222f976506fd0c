/*
 * Binds references to the first component of an object that the wanted type accepts, and checks
 * the component's watch before each dereference.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/detail/object_state.h"

namespace engine {

AnyRef::AnyRef(Component* component)
    : component(component), watch(component ? component->GetWatch() : base::Watch())
{
}

Component& AnyRef::LiveTarget() const
{
    if (!watch.Alive()) throw std::logic_error("an empty component reference was used");
    return *component;
}

void AnyRef::Bind(const Value& value, const ComponentType& type)
{
    // componentType<T> keeps its null default until something fills it in, so this catches an
    // unregistered class before the null pointer is called.
    if (!type.matches) Value::Fail("a class that has a REGISTER_COMPONENT");
    for (const auto& candidate : detail::ObjectState::Of(value.AsNative())->components) {
        if (!type.matches(*candidate)) continue;
        *this = AnyRef(candidate.get());
        return;
    }
    Value::Fail(fmt::format("an object with a {}", type.name));
}

}  // namespace engine
