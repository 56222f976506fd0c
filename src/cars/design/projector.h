#pragma once

#include "engine/render/node.h"
#include "engine/scene/pictures.h"

namespace cars {

/// A handle on a picture that a car throws onto the ground: its lights sticker or its neon.
class Projector : public engine::Node {
public:
    using Node::Node;

    base::Color Color() const { return Get<base::Color>("color"); }
    void SetColor(base::Color color) const { Set("color", color); }
    void SetPicture(std::string_view path) const { Set("picture", engine::PictureUrl(path)); }
};

}  // namespace cars
