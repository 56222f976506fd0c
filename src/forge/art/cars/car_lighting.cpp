#include <sstream>

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QVector3D>

#include "base/content.h"

namespace forge::car_art {

/// The QML singleton `CarLighting`. The cars are all that the renderer lights, and a software
/// renderer spends as much again on its own lighting as on their shader, so they light themselves,
/// from the Probe of the view on show.
class CarLighting : public QObject {
    Q_OBJECT
    /// The Probe that the cars' materials follow: the last that a view showing cars put forward.
    Q_PROPERTY(QObject* probe READ Probe WRITE SetProbe NOTIFY probeChanged)

public:
    QObject* Probe() const { return probe; }

    void SetProbe(QObject* next)
    {
        if (next == probe) return;
        if (probe) disconnect(probe, &QObject::destroyed, this, nullptr);
        probe = next;
        // A probe that goes leaves darkness.
        if (next) connect(next, &QObject::destroyed, this, &CarLighting::probeChanged);
        Q_EMIT probeChanged();
    }

    /// The diffuse light of the surroundings forged under that name, toward +x, -x, +y, -y, +z
    /// and -z; darkness for none.
    Q_INVOKABLE QVariantList ambient(const QString& name) const
    {
        QVariantList cube(6, QVector3D());
        if (name.isEmpty()) return cube;
        const std::string path = "skies/" + name.toStdString() + ".ambient";
        const auto file = base::FindContent(path);
        std::istringstream text(file ? base::ReadFile(*file).value_or("") : "");
        for (QVariant& side : cube) {
            float r = 0, g = 0, b = 0;
            text >> r >> g >> b;
            side = QVector3D(r, g, b);
        }
        if (!text) qWarning("No ambient light in %s", path.c_str());
        return cube;
    }

Q_SIGNALS:
    void probeChanged();

private:
    QPointer<QObject> probe;
};

static void RegisterCarLighting()
{
    qmlRegisterSingletonType<CarLighting>("Holeshot", 1, 0, "CarLighting",
                                          [](QQmlEngine*, QJSEngine*) { return new CarLighting; });
}
Q_COREAPP_STARTUP_FUNCTION(RegisterCarLighting)

}  // namespace forge::car_art

#include "car_lighting.moc"
