#include "core/screens/detect_pointer_over_ui.h"

#include "engine/ui/pointer.h"

namespace core {

REGISTER_COMPONENT(DetectPointerOverUI);

std::vector<engine::Object> DetectPointerOverUI::GetEventSystemRaycastResults()
{
    const engine::Object item = ui::ItemUnderPointer();
    if (!item) return {};
    return {item};
}

bool DetectPointerOverUI::IsPointerOverUIElement(const std::vector<engine::Object>& results)
{
    // Only the interface takes presses, so whatever was hit belongs to it.
    return !results.empty();
}

bool DetectPointerOverUI::IsPointerOverUIElement()
{
    return IsPointerOverUIElement(GetEventSystemRaycastResults());
}

}  // namespace core
