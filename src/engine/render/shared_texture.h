#pragma once

#include <QString>

class QObject;
class QQuickItem;

namespace engine::detail {

struct TextureOptions {
    bool mipmapped = false;
    /// Stays loaded when nothing uses it any more.
    bool kept = false;
};

/// The `sourceItem` that gives a Texture a picture file, for as long as `user` lives. Qt's own
/// loader makes three copies of a picture on the way, and makes them again for each scene.
QQuickItem* SharedTexture(QObject* user, const QString& file, TextureOptions options);

}  // namespace engine::detail
