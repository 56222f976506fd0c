/*
 * Reads and writes the look of pictures and two-colour surfaces through named properties, and
 * packs raw image bytes into a sprite string.
 */
#include "engine/ui/image.h"

#include <QByteArray>
#include <algorithm>

namespace ui {

Sprite SpriteFromBytes(std::string_view bytes)
{
    // The length is passed along, so zero bytes inside the data are kept.
    return "base64:" + QByteArray(bytes.data(), std::ssize(bytes)).toBase64().toStdString();
}

void Image::SetSprite(const Sprite& sprite) const
{
    Set("picture", sprite);
}

Sprite Image::GetSprite() const
{
    return Get<std::string>("picture");
}

void Image::SetColor(base::Color color) const
{
    Set("color", color);
}

base::Color Image::GetColor() const
{
    return Get<base::Color>("color");
}

void Image::SetFill(float share) const
{
    // 1.5 becomes 1 and -0.2 becomes 0; NaN fails the comparison and becomes 0 too.
    Set("fill", share > 0 ? std::min(share, 1.0f) : 0.0f);
}

float Image::GetFill() const
{
    return Get<float>("fill");
}

void Gradient::SetFirstColor(base::Color color) const
{
    Set("color", color);
}

void Gradient::SetSecondColor(base::Color color) const
{
    Set("color2", color);
}

}  // namespace ui
