#pragma once

#include <string>
#include <string_view>

#include "base/color.h"
#include "engine/scene/object.h"

namespace ui {

/// A picture, as its resource path ("Prizes/Coins", "Glyphs/lock"); empty for none.
using Sprite = std::string;

/// A sprite made of the bytes of a PNG or JPEG file, such as a downloaded one.
Sprite SpriteFromBytes(std::string_view bytes);

/// A Picture or Icon. Colour and fill also suit a Plate, Panel, Badge, Ring or ProgressBar.
class Image : public engine::Object {
public:
    using Object::Object;

    void SetSprite(const Sprite& sprite) const;
    Sprite GetSprite() const;

    /// Multiplies a picture, so that white leaves it as it is and black gives its silhouette.
    void SetColor(base::Color color) const;
    base::Color GetColor() const;

    /// The share that is drawn, 0 to 1.
    void SetFill(float share) const;
    float GetFill() const;
};

/// The two colours of a Plate or Panel; on a Backdrop, the second is its light.
class Gradient : public engine::Object {
public:
    using Object::Object;

    void SetFirstColor(base::Color color) const;
    void SetSecondColor(base::Color color) const;
};

}  // namespace ui
