/*
 * Borrows the shared sample popup for a mode's rules, handing it the text and a callback that
 * hides it.
 */
#include "modes/widgets/rules_popup.h"

#include "core/model/views.h"
#include "core/popups/brask_popup.h"
#include "core/screens/ui_manager.h"

namespace modes {

void ShowRules(std::string_view rules)
{
    constexpr auto kPopup = core::views::SamplePopup;
    const base::Callback<> close([] { core::Views().Hide(kPopup); });
    core::Views().GetView<core::SamplePopup>(kPopup)->SetData(close, rules);
}

}  // namespace modes
