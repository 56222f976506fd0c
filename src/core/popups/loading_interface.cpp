/*
 * Fills the waiting panel for one kind of work and switches it on.
 */
#include "core/popups/loading_interface.h"

namespace core {

REGISTER_COMPONENT(LoadingInterface);

void LoadingInterface::Show(Type type)
{
    // The sprites must stand in the order of Type.
    iconImage.SetSprite(sprites.at(base::Index(type)));
    infoText.SetText(type == Type::Connect ? "Connecting to game services, please wait"
                                           : "We are deleting your account, please wait");
    Self().SetActive(true);
}

}  // namespace core
