#pragma once

#include "engine/scene/component.h"

namespace core {

/// A hint that can be shown once and hidden once in the life of its scene.
class Hint : public engine::Component {
public:
    NESTED_ENUM(Type, Gas, Gear, Nos);

    Type GetHintType() const { return type; }
    void Show();
    void Hide();

private:
    Type type = Type::Gas;
    bool isShow = false;
    bool isHide = false;

    SCENE_FIELDS(type)
    SCENE_OPERATIONS(Show, Hide)
};

}  // namespace core
