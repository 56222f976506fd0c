/*
 * Finds the press target under the pointer by mapping its position from the stage root to scene
 * coordinates, which the hit test is given.
 */
#include "engine/ui/pointer.h"

#include <QQuickItem>

#include "engine/host/input.h"
#include "engine/host/input_filter.h"
#include "engine/scene/component.h"

namespace ui {

engine::Object ItemUnderPointer()
{
    auto& stage = static_cast<QQuickItem&>(*engine::StageRoot().Native());
    const glm::vec2 pointer = engine::input::PointerPosition();
    return engine::Object(
        engine::detail::PressTargetAt(stage, stage.mapToScene({pointer.x, pointer.y})));
}

}  // namespace ui
