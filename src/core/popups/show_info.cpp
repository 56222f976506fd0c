/*
 * Finds the InfoPopup view in the present scene's registry and gives it the text.
 */
#include "core/popups/show_info.h"

#include "core/model/views.h"
#include "core/popups/base_brask_popup.h"
#include "core/screens/ui_manager.h"

namespace core {

void ShowInfo(std::string_view info)
{
    Views().GetView<InfoPopup>(core::views::InfoPopup)->SetData(info);
}

}  // namespace core
