#include "engine/render/quality.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include "base/content.h"
#include "engine/render/shared_texture.h"

namespace engine {

namespace {
Quality current;
}

/// The QML singleton `Render`: the quality in force, and where the renderer's files are.
class RenderSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(int quality READ LevelInForce NOTIFY changed)
    Q_PROPERTY(bool halfResolution READ HalfResolution NOTIFY changed)
    Q_PROPERTY(bool sharpFiltering READ SharpFiltering NOTIFY changed)

public:
    enum Level { VeryLow, Low, Medium, High };
    Q_ENUM(Level)

    int LevelInForce() const { return int(current.level); }
    bool HalfResolution() const { return current.halfResolution; }
    bool SharpFiltering() const { return current.sharpFiltering; }

    /// An authored or forged file, such as "skies/Studio.ktx".
    Q_INVOKABLE QUrl file(const QString& path) const
    {
        const auto found = base::FindContent(path.toStdString());
        if (found) return QUrl::fromLocalFile(QString::fromStdString(*found));
        qWarning("No file %s", qPrintable(path));
        return {};
    }

    /// The `sourceItem` for a Texture of a large picture that one scene uses.
    Q_INVOKABLE QQuickItem* picture(QObject* user, const QString& path) const
    {
        return detail::SharedTexture(user, file(path).toLocalFile(), {});
    }

    /// The same with mipmaps, for a picture that every 3D scene uses.
    Q_INVOKABLE QQuickItem* commonPicture(QObject* user, const QString& path) const
    {
        return detail::SharedTexture(user, file(path).toLocalFile(),
                                     {.mipmapped = true, .kept = true});
    }

Q_SIGNALS:
    void changed();
};

namespace {

QList<QPointer<RenderSettings>> singletons;

void RegisterRenderSettings()
{
    qmlRegisterSingletonType<RenderSettings>("Holeshot", 1, 0, "Render", [](auto*, auto*) {
        singletons.removeAll(nullptr);
        return singletons.emplace_back(new RenderSettings).data();
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(RegisterRenderSettings)

const Quality& CurrentQuality()
{
    return current;
}

void SetQuality(const Quality& quality)
{
    if (quality == current) return;
    current = quality;
    for (RenderSettings* settings : singletons)
        if (settings) Q_EMIT settings->changed();
}

}  // namespace engine

#include "quality.moc"
