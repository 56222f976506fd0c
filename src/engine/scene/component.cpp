/*
 * Holds the parts of Component that need the Lifecycle, and the Listing constructors, which note a
 * component's fields and operations by name; Lifecycle reads the fields from that list when it
 * binds them.
 */
#include "engine/scene/component.h"

#include "base/log.h"
#include "engine/scene/detail/lifecycle.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled)
{
    // Only records the wish. Refresh compares it with the object's own state, so enabling a
    // component on a switched-off object runs nothing yet.
    allowed = enabled;
    detail::Lifecycle::Get().Refresh({this});
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (self.ActiveInHierarchy()) return engine::StartRoutine(&routines, std::move(routine));
    base::log::Debug("A routine did not start: \"{}\" is switched off", self.Name());
    return {};
}

Listing::Listing(Component* component, std::string_view names, bool required,
                 std::initializer_list<Field> fields)
{
    for (Field field : fields) {
        // Names and fields are paired by position, so both lists must keep the same order.
        field.name = base::TakeListEntry(names);
        field.required = required;
        component->listedFields.push_back(field);
    }
}

Listing::Listing(Component* component, std::string_view names,
                 std::initializer_list<Operation> operations)
{
    for (Operation operation : operations) {
        operation.name = base::TakeListEntry(names);
        component->listedOperations.push_back(std::move(operation));
    }
}

}  // namespace engine
