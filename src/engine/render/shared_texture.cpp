/*
 * Turns picture files into textures and shares each one among its users. SharedTexture looks for
 * an item named after the file among the direct children of the game window's content item, makes
 * one if there is none, and counts the user in. The item starts reading when it is made, and the
 * first call of textureProvider() waits for that read and makes the texture. When the last user is
 * destroyed the item deletes itself, unless it was made with `kept`.
 */
#include "engine/render/shared_texture.h"

#include <future>

#include <QQmlEngine>
#include <QSGTextureProvider>

#include "engine/host/game_window.h"

namespace engine::detail {
namespace {

QImage ReadPicture(const QString& file)
{
    // Each step works in place. The shaders want the stored values, bottom row first, so the
    // picture is only declared premultiplied.
    QImage image(file);
    if (image.isNull()) qWarning("Cannot read %s", qPrintable(file));
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
    image.reinterpretAsFormat(QImage::Format_RGBA8888_Premultiplied);
    image.mirror();
    return image;
}

class LoadedTexture : public QSGTextureProvider {
public:
    LoadedTexture(const QQuickWindow& window, const QImage& image, bool mipmapped)
    {
        loaded.reset(window.createTextureFromImage(image));
        if (loaded && mipmapped) loaded->setMipmapFiltering(QSGTexture::Linear);
    }

    QSGTexture* texture() const override { return loaded.get(); }

private:
    std::unique_ptr<QSGTexture> loaded;
};

/// Reads its file in the background while the rest of the scene is made. The window draws on the
/// main thread, so this item may own the texture.
class TextureItem : public QQuickItem {
public:
    TextureItem(QQuickItem* parent, const QString& file, TextureOptions options)
        : QQuickItem(parent),
          options(options),
          reading(std::async(std::launch::async, ReadPicture, file))
    {
        setObjectName(file);
        QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
        // The texture belongs to the window's scene graph and has to go with it. The next
        // textureProvider() call makes a new one.
        connect(window(), &QQuickWindow::sceneGraphInvalidated, this, [this] { provider.reset(); });
    }

    void AddUser(QObject* user)
    {
        ++users;
        connect(user, &QObject::destroyed, this, [this] {
            if (--users > 0 || options.kept) return;
            // deleteLater() leaves the item on the shelf until the event loop runs. Without its
            // name, SharedTexture cannot find it and hand it to a new user.
            setObjectName({});
            deleteLater();
        });
    }

    bool isTextureProvider() const override { return true; }

    QSGTextureProvider* textureProvider() const override
    {
        if (!provider) {
            // A future gives its result once. After that valid() is false, and the file is read
            // again here, by the name the item still carries.
            provider.emplace(*window(), reading.valid() ? reading.get() : ReadPicture(objectName()),
                             options.mipmapped);
        }
        return &*provider;
    }

private:
    TextureOptions options;
    int users = 0;
    mutable std::future<QImage> reading;
    mutable std::optional<LoadedTexture> provider;
};

}  // namespace

QQuickItem* SharedTexture(QObject* user, const QString& file, TextureOptions options)
{
    const bool draws3D = QQuickWindow::graphicsApi() != QSGRendererInterface::Software;
    if (file.isEmpty() || !draws3D) return nullptr;
    QQuickItem* shelf = GameWindow::Get().contentItem();
    auto* item =
        static_cast<TextureItem*>(shelf->findChild<QQuickItem*>(file, Qt::FindDirectChildrenOnly));
    // Only the first request for a file sets its options; later ones share the item as it is.
    if (!item) item = new TextureItem(shelf, file, options);
    item->AddUser(user);
    return item;
}

}  // namespace engine::detail
