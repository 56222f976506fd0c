/*
 * Finds the input on its own object and subscribes an empty handler to its submit event.
 */
#include "vorn/ui/widgets/vorn_input_field.h"

namespace vorn {

REGISTER_COMPONENT(VornInputField);

void VornInputField::OnStart()
{
    inputField = Self().As<ui::Input>();
    inputField.OnSubmit().Add({this, [] {}});
}

}  // namespace vorn
