// Photographs every car. This needs the 3D renderer, so its results are committed
// and the build does not run it; docs/car-art.md gives the command.

#include <set>

#include <QEventLoop>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickView>

#include "base/content.h"
#include "base/table.h"
#include "forge/art/job.h"

namespace forge::car_art {
namespace {

namespace fs = std::filesystem;

constexpr QSize kPictureSize(640, 320);
constexpr QSize kSheetCell(280, 156);
constexpr int kSheetColumns = 9;
constexpr int kSupersampling = 3;
constexpr int kQuality = 86;

QColor ColorIn(const base::TableRow& row, std::string_view column)
{
    return QColor::fromString(row.Text(column));
}

/// The properties of a material, from its row of materials.csv.
QVariantMap PaintOf(const base::TableRow& material)
{
    QVariantMap paint;
    for (const char* color : {"_Color", "_PearlColor"}) {
        paint[color] = ColorIn(material, color);
    }
    for (const char* figure : {"pearl", "metalness", "roughness", "clearCoat", "grain"}) {
        paint[figure] = material.Get<double>(figure);
    }
    return paint;
}

void Save(const QImage& image, const fs::path& file)
{
    fs::create_directories(file.parent_path());
    QImageWriter writer(QString::fromStdString(file.string()));
    writer.setQuality(kQuality);
    if (!writer.write(image)) {
        throw std::runtime_error(file.string() + ": " + writer.errorString().toStdString());
    }
}

/// A window on content/scenes/cars/CarStudio.qml. The scene is loaded afresh for every car, so that
/// nothing of the car before (the camera, a material, a handler that fires only on a change) can
/// leak into the next one's picture: a picture depends on its car alone.
class Studio {
public:
    /// `view` holds the bearing and elevation of the camera, or nothing for the catalogue's.
    explicit Studio(const QStringList& view) : view(view)
    {
        window.engine()->addImportPath(
            QString::fromStdString((base::ContentFolder() / "ui").string()));
        if (QGuiApplication::platformName() == "offscreen") {
            throw std::runtime_error("car pictures need a display: set QT_QPA_PLATFORM=xcb");
        }
    }

    void Clear()
    {
        const fs::path scene = base::ContentFolder() / "scenes/cars/CarStudio.qml";
        window.setSource(QUrl());
        window.setSource(QUrl::fromLocalFile(QString::fromStdString(scene.string())));
        if (!window.rootObject()) throw std::runtime_error("the car studio does not load");
        if (view.size() == 2) {
            Set("bearing", view[0].toDouble());
            Set("elevation", view[1].toDouble());
        }
        window.show();
    }

    void Set(const char* property, const QVariant& value)
    {
        window.rootObject()->setProperty(property, value);
    }

    QImage Shoot(QSize size)
    {
        window.rootObject()->setSize(size * kSupersampling);
        const auto shot = window.rootObject()->grabToImage();
        QEventLoop wait;
        QObject::connect(shot.get(), &QQuickItemGrabResult::ready, &wait, &QEventLoop::quit);
        wait.exec();
        return shot->image().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

private:
    QStringList view;
    QQuickView window;
};

void Dress(Studio& studio, const base::TableRow& design, const base::Table& materials)
{
    const auto material = std::ranges::find_if(materials, [&](const base::TableRow& row) {
        return row.Text("material") == design.Text("material");
    });
    if (material == materials.end()) design.Fail("material", "is not a body material");
    QVariantMap paint = PaintOf(*material);
    paint["_Color"] = ColorIn(design, "body");
    if (design.Has("accent")) paint["_PearlColor"] = ColorIn(design, "accent");

    studio.Set("carName", QString::fromStdString(design.Text("car")));
    studio.Set("paint", paint);
    for (const char* part : {"wheels", "brakes", "trimOne", "trimTwo"}) {
        studio.Set(part, ColorIn(design, part));
    }
}

QImage ContactSheet(const std::vector<std::pair<QString, QImage>>& pictures)
{
    const int rows = (static_cast<int>(pictures.size()) + kSheetColumns - 1) / kSheetColumns;
    QImage sheet(kSheetColumns * kSheetCell.width(), rows * kSheetCell.height(),
                 QImage::Format_RGB32);
    sheet.fill(QColor(0x2A, 0x32, 0x44));
    QPainter painter(&sheet);
    painter.setPen(QColor(0xB4, 0xBD, 0xCC));
    for (int i = 0; const auto& [name, picture] : pictures) {
        const QRect cell(
            {i % kSheetColumns * kSheetCell.width(), i / kSheetColumns * kSheetCell.height()},
            kSheetCell);
        painter.drawImage(cell.topLeft(),
                          picture.scaledToWidth(cell.width(), Qt::SmoothTransformation));
        painter.drawText(cell, Qt::AlignHCenter | Qt::AlignBottom, name);
        ++i;
    }
    return sheet;
}

/// The cars named by HOLESHOT_CARS, a comma-separated list of models and families; empty for all.
std::set<std::string> ChosenCars()
{
    const QString chosen = qEnvironmentVariable("HOLESHOT_CARS");
    if (chosen.isEmpty()) return {};
    std::set<std::string> names;
    for (const QString& name : chosen.split(',', Qt::SkipEmptyParts)) {
        names.insert(name.trimmed().toStdString());
    }
    std::set<std::string> cars;
    for (const base::TableRow& model : base::LoadTable("data/car_art/models.csv")) {
        if (names.contains(model.Text("car")) || names.contains(model.Text("family"))) {
            cars.insert(model.Text("car"));
        }
    }
    if (cars.empty()) throw std::runtime_error("HOLESHOT_CARS names no model or family");
    return cars;
}

/// Writes each car's picture and, when every car was taken, the sheet of them all. With
/// HOLESHOT_CARS set it takes only those cars and writes their sheet to the generated folder.
/// HOLESHOT_CAR_VIEW="BEARING,ELEVATION" (degrees from straight ahead and above the ground) looks
/// at them from elsewhere, to check the sides that the catalogue does not show; those pictures go
/// to the generated folder too.
void TakeCarPictures(const fs::path& output)
{
    const fs::path content = fs::canonical(base::ContentFolder());
    const base::Table materials = base::LoadTable("data/car_art/materials.csv");
    const std::set<std::string> chosen = ChosenCars();
    const QStringList view = qEnvironmentVariable("HOLESHOT_CAR_VIEW").split(',');
    const bool elsewhere = view.size() == 2;
    Studio studio(view);
    const fs::path folder = elsewhere ? output / "car-pictures" : content / "icons/Cars/Picture";

    std::set<std::string> seen;
    std::vector<std::pair<QString, QImage>> pictures;
    for (const base::TableRow& design : base::LoadTable("data/car_art/designs.csv")) {
        const std::string& car = design.Text("car");
        if (!chosen.empty() && !chosen.contains(car)) continue;
        if (!seen.insert(car).second) continue;
        studio.Clear();
        Dress(studio, design, materials);
        pictures.emplace_back(QString::fromStdString(car), studio.Shoot(kPictureSize));
        Save(pictures.back().second, folder / (car + ".webp"));
    }
    Save(ContactSheet(pictures), chosen.empty() && !elsewhere
                                     ? content.parent_path() / "docs/pictures/cars.webp"
                                     : output / "car-pictures/sheet.webp");
}

const JobRegistration kJob("car-pictures", TakeCarPictures);

}  // namespace
}  // namespace forge::car_art
