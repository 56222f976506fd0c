#include "vorn/core/routine_runner.h"

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace vorn {

engine::Ref<RoutineRunner> RoutineRunner::Create(const std::string& objectName)
{
    return engine::Template::FromText("import QtQuick; Item {}")
        .With("objectName", objectName)
        .Instantiate(engine::scenes::PersistentRoot())
        .AddComponent<RoutineRunner>();
}

engine::RoutineHandle RoutineRunner::StartRoutine(engine::Routine routine)
{
    return Component::StartRoutine(std::move(routine));
}

}  // namespace vorn
