#pragma once

#include "core/buttons/brask_button.h"

namespace core {

/// A button that ignores the release that ends a drag.
class BraskButtonScroll : public BraskButton {
public:
    void OnClick() override;

protected:
    void OnEnable() override;

private:
    bool isDrag = false;
};

}  // namespace core
