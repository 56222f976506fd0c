/*
 * Switches a hint's object on and off, at most once each, by flags that are never reset.
 */
#include "core/popups/hint.h"

#include <utility>

namespace core {

REGISTER_COMPONENT(Hint);

void Hint::Show()
{
    if (!std::exchange(isShow, true)) Self().SetActive(true);
}

void Hint::Hide()
{
    if (!std::exchange(isHide, true)) Self().SetActive(false);
}

}  // namespace core
