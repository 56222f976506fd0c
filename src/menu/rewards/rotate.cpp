/*
 * Turns the item by its rate times the frame's duration, wrapping the angle: 350 plus 20 gives 10.
 */
#include "menu/rewards/rotate.h"

#include <cmath>

namespace menu {

REGISTER_COMPONENT(Rotate);

void Rotate::OnLateUpdate()
{
    const float turned = Self().Get<float>("rotation") + axis * engine::time::Delta();
    Self().Set("rotation", std::fmod(turned, 360.0f));
}

}  // namespace menu
