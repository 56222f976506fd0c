#include <cstring>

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

QByteArray FaceIndices(uint32_t faces)
{
    std::vector<uint32_t> indices;
    indices.reserve(faces * 6);
    for (uint32_t face = 0; face < faces; ++face)
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(face * 4 + corner);
    return {reinterpret_cast<const char*>(indices.data()), qsizetype(indices.size() * 4)};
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
        BakedMeshHeader header;
        if (bytes.size() < sizeof header) return;
        std::memcpy(&header, bytes.data(), sizeof header);
        const size_t firstVertex = sizeof header + header.stretches * sizeof(BakedStretch);
        if (bytes.size() != firstVertex + header.faces * 4 * sizeof(BakedVertex)) {
            qWarning("The scenery at %s is damaged", qPrintable(path));
            return;
        }

        setVertexData({&bytes[firstVertex], qsizetype(bytes.size() - firstVertex)});
        setIndexData(FaceIndices(header.faces));
        addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
        addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
        addAttribute(Attribute::NormalSemantic, offsetof(BakedVertex, spread), Attribute::F32Type);
        addAttribute(Attribute::TexCoordSemantic, offsetof(BakedVertex, uv), Attribute::F32Type);
        addAttribute(Attribute::ColorSemantic, offsetof(BakedVertex, color), Attribute::F32Type);
        for (size_t at = sizeof header; at < firstVertex; at += sizeof(BakedStretch)) {
            BakedStretch stretch;
            std::memcpy(&stretch, &bytes[at], sizeof stretch);
            const uint32_t faces =
                stretch.faces[size_t(std::clamp(quality, 0, kQualityLevels - 1))];
            if (faces == 0) continue;
            addSubset(int(stretch.firstFace * 6), int(faces * 6), ToVector(stretch.low),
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
