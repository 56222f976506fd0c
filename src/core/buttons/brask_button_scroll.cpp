#include "core/buttons/brask_button_scroll.h"

namespace core {

REGISTER_COMPONENT(BraskButtonScroll);

void BraskButtonScroll::OnEnable()
{
    BraskButton::OnEnable();
    isDrag = false;
    Button().OnDragBegin().Add({WhileEnabled(), [this] { isDrag = true; }});
    Button().OnDragEnd().Add({WhileEnabled(), [this] { isDrag = false; }});
}

void BraskButtonScroll::OnClick()
{
    if (!isDrag) BraskButton::OnClick();
}

}  // namespace core
