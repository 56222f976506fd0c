#pragma once

#include "engine/scene/component.h"
#include "engine/ui/value_controls.h"

namespace vorn {

/// A hook on a text field's end of editing, for the windows that want one. It does nothing of its
/// own.
class VornInputField : public engine::Component {
public:
    ui::Input InputField() const { return inputField; }

private:
    void OnStart() override;

    ui::Input inputField;
};

}  // namespace vorn
