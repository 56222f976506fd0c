#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace core {

/// Asks the player to wait. Whoever shows it switches its object off when the work is done.
class LoadingInterface : public engine::Component {
public:
    NESTED_ENUM(Type, Connect, DeleteAccount);

    void Show(Type type);

private:
    ui::Text infoText;
    ui::Image iconImage;
    std::array<ui::Sprite, 2> sprites;

    SCENE_FIELDS(infoText, iconImage, sprites)
};

}  // namespace core
