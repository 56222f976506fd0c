/*
 * Resolves picture and content paths to local file URLs. The QML singleton calls the same helpers
 * as the C++ functions, so a missing asset gives an empty URL and a log line on either side.
 */
#include "engine/scene/pictures.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QUrl>

#include "base/content.h"
#include "base/log.h"

namespace engine {
namespace {

QUrl UrlOf(const std::optional<std::filesystem::path>& file, std::string_view path)
{
    if (file) return QUrl::fromLocalFile(QString::fromStdString(*file));
    if (!path.empty()) base::log::Error("missing asset: {}", path);
    return {};
}

class Assets : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE QUrl picture(const QString& path) const
    {
        return UrlOf(FindPicture(path.toStdString()), path.toStdString());
    }

    Q_INVOKABLE QUrl file(const QString& path) const
    {
        return UrlOf(base::FindContent(path.toStdString()), path.toStdString());
    }
};

void RegisterAssets()
{
    // The QML engine takes ownership of the returned object.
    qmlRegisterSingletonType<Assets>("Holeshot", 1, 0, "Assets",
                                     [](QQmlEngine*, QJSEngine*) { return new Assets; });
}

}  // namespace

// Runs RegisterAssets while the QCoreApplication is being constructed, so no other code has to
// call it.
Q_COREAPP_STARTUP_FUNCTION(RegisterAssets)

std::optional<std::filesystem::path> FindPicture(std::string_view path)
{
    // The order sets the priority: if both 3.svg and 3.png exist, the svg is returned.
    for (const char* extension : {"svg", "png", "webp"}) {
        if (auto file = base::FindContent(fmt::format("icons/{}.{}", path, extension))) return file;
    }
    return std::nullopt;
}

std::string PictureUrl(std::string_view path)
{
    return UrlOf(FindPicture(path), path).toString().toStdString();
}

}  // namespace engine

#include "pictures.moc"
