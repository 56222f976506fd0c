#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <unordered_map>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QQuick3DGeometry>
#include <QVector3D>

#include "forge/art/cars/car_builder.h"
#include "forge/art/cars/packed_mesh.h"
#include "forge/art/cars/wheel.h"

namespace forge::car_art {
namespace {

/// How far the lighter meshes that a car shows from afar stray from the full ones (m).
constexpr float kDistantError = 0.01f;
/// The same for the dark lining of its panels, which shows only through tinted glass or an arch.
constexpr float kDistantLiningError = 0.03f;

/// How far below the windows the lining goes on, for the deck's edge (m).
constexpr float kLiningBelowWindows = 0.05f;

QVector3D ToQt(Vec3 vector)
{
    return {vector.x, vector.y, vector.z};
}

template <class T>
QByteArray Bytes(const std::vector<T>& values)
{
    return {reinterpret_cast<const char*>(values.data()),
            static_cast<qsizetype>(values.size() * sizeof(T))};
}

/// Gives the geometry one subset for each slot up to the last one used, so that a slot's number is
/// its place in the model's materials.
void Fill(QQuick3DGeometry& geometry, const PackedMesh& mesh)
{
    using Attribute = QQuick3DGeometry::Attribute;
    geometry.clear();
    geometry.setStride(sizeof(PackedVertex));
    for (const auto& [semantic, offset] :
         {std::pair(Attribute::PositionSemantic, offsetof(PackedVertex, position)),
          std::pair(Attribute::NormalSemantic, offsetof(PackedVertex, normal)),
          std::pair(Attribute::ColorSemantic, offsetof(PackedVertex, color)),
          std::pair(Attribute::TexCoord0Semantic, offsetof(PackedVertex, surface)),
          std::pair(Attribute::TexCoord1Semantic, offsetof(PackedVertex, effect))}) {
        geometry.addAttribute(semantic, static_cast<int>(offset), Attribute::F32Type);
    }
    geometry.addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    geometry.setVertexData(Bytes(mesh.vertices));
    geometry.setIndexData(Bytes(mesh.indices));
    geometry.setBounds(ToQt(mesh.lowest), ToQt(mesh.highest));

    size_t offset = 0;
    for (const std::uint32_t count : mesh.slotIndexCounts) {
        if (offset == mesh.indices.size()) break;
        geometry.addSubset(static_cast<int>(offset), static_cast<int>(count), ToQt(mesh.lowest),
                           ToQt(mesh.highest));
        offset += count;
    }
    geometry.update();
}

/// The faces of some of the body's slots turned to face the other way, with positions alone: the
/// inside of the panels or of the windows, which CarBody.qml draws apart with a shader that only
/// darkens. So the slots themselves skip the faces that turn away, which would otherwise be shaded
/// in full and then hidden or blacked out.
void FillInside(QQuick3DGeometry& geometry, const PackedMesh& body, std::span<const Slot> slots,
                float lowest = std::numeric_limits<float>::lowest())
{
    using Attribute = QQuick3DGeometry::Attribute;
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> indices;
    std::unordered_map<std::uint32_t, std::uint32_t> numbers;
    const auto add = [&](std::uint32_t vertex) {
        const auto [known, isNew] = numbers.try_emplace(vertex, positions.size());
        if (isNew) positions.push_back(body.vertices[vertex].position);
        indices.push_back(known->second);
    };
    size_t first = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const size_t end = first + body.slotIndexCounts[size_t(slot)];
        if (std::ranges::find(slots, Slot(slot)) != slots.end()) {
            for (size_t corner = first; corner < end; corner += 3) {
                const auto top = std::max({body.vertices[body.indices[corner]].position.y,
                                           body.vertices[body.indices[corner + 1]].position.y,
                                           body.vertices[body.indices[corner + 2]].position.y});
                if (top < lowest) continue;
                add(body.indices[corner]);
                add(body.indices[corner + 2]);
                add(body.indices[corner + 1]);
            }
        }
        first = end;
    }
    geometry.clear();
    geometry.setStride(sizeof(Vec3));
    geometry.addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    geometry.addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    geometry.setVertexData(Bytes(positions));
    geometry.setIndexData(Bytes(indices));
    geometry.setBounds(ToQt(body.lowest), ToQt(body.highest));
    geometry.update();
}

/// The dark lining of the open panels, paint and trims, that shows through a window or an open top.
/// Below the windows the body is closed, by the deck under them and the well of the cabin cut into
/// it, and by the wells of the arches: the lining that lies wholly lower never shows, and is left
/// out.
void FillLining(QQuick3DGeometry& geometry, const PackedMesh& body, const BodyForm& form)
{
    constexpr std::array kOpenSlots = {Slot::Paint, Slot::TrimOne, Slot::TrimTwo};
    float windowFoot = form.beltY;
    const auto glass = std::span(body.indices).last(body.slotIndexCounts[size_t(Slot::Glass)]);
    for (const std::uint32_t vertex : glass) {
        windowFoot = std::min(windowFoot, body.vertices[vertex].position.y);
    }
    FillInside(geometry, body, kOpenSlots, windowFoot - kLiningBelowWindows);
}

/// The windows as seen from inside, which car.frag would leave black and partly clear.
void FillGlassInside(QQuick3DGeometry& geometry, const PackedMesh& body)
{
    constexpr std::array kGlass = {Slot::Glass};
    FillInside(geometry, body, kGlass);
}

QVariantMap Describe(const Axle& axle)
{
    return {{"hub", ToQt(axle.Hub())}, {"radius", axle.radius}, {"width", axle.tyreWidth}};
}

}  // namespace

/// The meshes and measures of the car model named by `carName`, for the car template.
class CarShape : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString carName MEMBER carName WRITE SetCarName NOTIFY changed)
    Q_PROPERTY(QVariantMap measures MEMBER measures NOTIFY changed)
    Q_PROPERTY(QQuick3DGeometry* body MEMBER body CONSTANT)
    Q_PROPERTY(QQuick3DGeometry* lining MEMBER lining CONSTANT)
    Q_PROPERTY(QQuick3DGeometry* glassInside MEMBER glassInside CONSTANT)
    Q_PROPERTY(QQuick3DGeometry* driver MEMBER driver CONSTANT)
    /// All four rims, and their callipers, which CarWheels.qml places.
    Q_PROPERTY(QQuick3DGeometry* wheels MEMBER wheels CONSTANT)
    Q_PROPERTY(QQuick3DGeometry* callipers MEMBER callipers CONSTANT)
    /// How far the distant meshes stray from the full ones (m).
    Q_PROPERTY(float distantError READ DistantError CONSTANT)
    /// Fills the meshes of the body and the wheels with their lighter versions, which stray from
    /// the full ones by up to `distantError`. The meshes stay the same objects: the renderer lost a
    /// model whose mesh was swapped for one that it had not drawn yet.
    Q_PROPERTY(bool distant READ Distant WRITE SetDistant NOTIFY distantChanged)

public:
    CarShape() { Publish(CarModel{.form = BodyForm({})}); }

    static float DistantError() { return kDistantError; }

    void SetCarName(const QString& name)
    {
        const CarStyle* style = FindCarStyle(name.toStdString());
        if (!style) {
            qmlWarning(this) << "no car model is named " << name;
            return;
        }
        const CarModel car = BuildCar(*style);
        const PackedMesh packedBody = Pack(car.body);
        const PackedMesh frontWheel = Pack(car.frontWheel);
        const PackedMesh rearWheel = Pack(car.rearWheel);
        const std::array hubs{car.form.front.Hub(), car.form.rear.Hub()};
        full = {.body = packedBody,
                .lining = packedBody,
                .wheels = FourWheels({frontWheel, rearWheel}, hubs)};
        const auto distantWheel = [&](const Axle& axle) {
            const int sides = WheelSides(axle, kDistantError);
            return Simplified(Pack(BuildWheel(axle, style->rim, sides)), kDistantError);
        };
        lighter = {.body = Simplified(packedBody, kDistantError),
                   .lining = Simplified(packedBody, kDistantLiningError),
                   .wheels = FourWheels({distantWheel(car.form.front), distantWheel(car.form.rear)},
                                        hubs)};
        form = car.form;
        FillShown();
        Fill(*driver, Pack(car.driver));
        Fill(*callipers, FourWheels({Pack(car.frontCalliper), Pack(car.rearCalliper)}, hubs));
        carName = name;
        Publish(car);
    }

    bool Distant() const { return distant; }

    void SetDistant(bool next)
    {
        if (next == distant) return;
        distant = next;
        if (!carName.isEmpty()) FillShown();
        Q_EMIT distantChanged();
    }

Q_SIGNALS:
    void changed();
    void distantChanged();

private:
    /// The meshes that change with the distance.
    struct Meshes {
        PackedMesh body;
        PackedMesh lining;  ///< The body that the lining is the inside of.
        PackedMesh wheels;
    };

    void FillShown()
    {
        const Meshes& shown = distant ? lighter : full;
        Fill(*body, shown.body);
        FillLining(*lining, shown.lining, form);
        FillGlassInside(*glassInside, shown.body);
        Fill(*wheels, shown.wheels);
    }

    QQuick3DGeometry* NewGeometry()
    {
        auto* geometry = new QQuick3DGeometry;
        geometry->setParent(this);
        return geometry;
    }

    void Publish(const CarModel& car)
    {
        const BodyForm& form = car.form;
        measures = {{"length", form.shape.length},
                    {"width", form.shape.width},
                    {"height", form.shape.height},
                    {"noseZ", form.noseZ},
                    {"front", Describe(form.front)},
                    {"rear", Describe(form.rear)},
                    {"exhaust", ToQt(car.exhaust)},
                    {"tailLamp", ToQt(car.tailLamp)},
                    {"rearPlate", ToQt(car.rearPlate)},
                    {"hasFrontPlate", car.frontPlate.has_value()},
                    {"frontPlate", ToQt(car.frontPlate.value_or(Vec3(0)))}};
        Q_EMIT changed();
    }

    QString carName;
    bool distant = false;
    Meshes full;
    Meshes lighter;
    BodyForm form = BodyForm({});
    QVariantMap measures;
    QQuick3DGeometry* body = NewGeometry();
    QQuick3DGeometry* lining = NewGeometry();
    QQuick3DGeometry* glassInside = NewGeometry();
    QQuick3DGeometry* driver = NewGeometry();
    QQuick3DGeometry* wheels = NewGeometry();
    QQuick3DGeometry* callipers = NewGeometry();
};

static void RegisterCarShape()
{
    qmlRegisterType<CarShape>("Holeshot", 1, 0, "CarShape");
}
Q_COREAPP_STARTUP_FUNCTION(RegisterCarShape)

}  // namespace forge::car_art

#include "car_shape.moc"
