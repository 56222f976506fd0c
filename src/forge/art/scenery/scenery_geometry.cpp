/*
 * Reads one layer of baked scenery from the content into a mesh that QML can use. Once the
 * component is complete, each change of path or quality runs Load, which clears the mesh, fills it
 * from the file, asks for a redraw and signals loaded, so that QML reads empty again. A missing or
 * damaged file leaves the mesh empty and logs a warning.
 */
#include <algorithm>
#include <optional>

#include <QCoreApplication>
#include <QQmlParserStatus>
#include <QQuick3DGeometry>
#include <QVector3D>

#include "base/content.h"
#include "forge/art/scenery/baked_mesh.h"

namespace forge {
namespace {

QVector3D ToVector(const std::array<float, 3>& point)
{
    return {point[0], point[1], point[2]};
}

}  // namespace

/// One layer of baked scenery as a mesh, with the details that a quality level shows.
class SceneryGeometry : public QQuick3DGeometry {
    Q_OBJECT
    Q_PROPERTY(QString path MEMBER path NOTIFY changed)
    Q_PROPERTY(int quality MEMBER quality NOTIFY changed)
    Q_PROPERTY(bool empty READ Empty NOTIFY loaded)

public:
    bool Empty() const { return subsetCount() == 0; }

Q_SIGNALS:
    void changed();
    void loaded();

private:
    void componentComplete() override
    {
        QQuick3DGeometry::componentComplete();
        // Connecting only now lets QML set path and quality first, so the start costs one load
        // instead of one for each property.
        connect(this, &SceneryGeometry::changed, this, &SceneryGeometry::Load);
        Load();
    }

    void Load()
    {
        clear();
        setStride(sizeof(BakedVertex));
        if (const auto file = base::FindContent(path.toStdString()))
            Fill(base::ReadFile(*file).value_or(""));
        else if (!path.isEmpty())
            qWarning("No scenery at %s", qPrintable(path));
        update();
        Q_EMIT loaded();
    }

    void Fill(std::string_view bytes)
    {
        if (bytes.empty()) return;  // A layer that this place has nothing on.
        const std::optional<BakedMesh> mesh = BakedMesh::Read(bytes);
        if (!mesh) {
            qWarning("The scenery at %s is damaged", qPrintable(path));
            return;
        }
        if (mesh->stretches.empty()) return;

        // QByteArray copies the data here, so the mesh may end with this function.
        setVertexData({mesh->vertices.data(), qsizetype(mesh->vertices.size())});
        setIndexData({mesh->indices.data(), qsizetype(mesh->indices.size())});
        addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
        addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
        // The normal slot carries the spread, so a material must not take it for a surface normal.
        addAttribute(Attribute::NormalSemantic, offsetof(BakedVertex, spread), Attribute::F32Type);
        addAttribute(Attribute::TexCoordSemantic, offsetof(BakedVertex, uv), Attribute::F32Type);
        addAttribute(Attribute::ColorSemantic, offsetof(BakedVertex, color), Attribute::F32Type);
        for (const BakedStretch& stretch : mesh->stretches) {
            // The count for each quality starts from the same firstIndex, so a smaller one draws
            // just the first part of the stretch. A quality out of range takes the nearest level.
            const uint32_t count =
                stretch.indices[size_t(std::clamp(quality, 0, kQualityLevels - 1))];
            if (count == 0) continue;
            addSubset(int(stretch.firstIndex), int(count), ToVector(stretch.low),
                      ToVector(stretch.high));
        }
    }

    QString path;
    int quality = 0;
};

static void RegisterSceneryGeometry()
{
    qmlRegisterType<SceneryGeometry>("Holeshot", 1, 0, "SceneryGeometry");
}

Q_COREAPP_STARTUP_FUNCTION(RegisterSceneryGeometry)

}  // namespace forge

#include "scenery_geometry.moc"
