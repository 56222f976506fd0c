/*
 * Creates a CarShape through QML and switches its distant property on and off. The geometry
 * objects must stay the same while their index data shrinks, and the sizes noted at the start must
 * come back afterwards.
 */
#include <map>
#include <memory>
#include <string>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuick3DGeometry>

#include "support/game_test.h"

namespace forge {
namespace {

using CarShapeTest = support::GameTest;

TEST_F(CarShapeTest, TheLighterMeshesFillTheSameGeometriesAndGiveThemBack)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import Holeshot\nCarShape { carName: \"D_Charger\" }", QUrl());
    const std::unique_ptr<QObject> shape(component.create());
    ASSERT_TRUE(shape) << component.errorString().toStdString();
    const auto geometry = [&](const char* name) {
        return shape->property(name).value<QQuick3DGeometry*>();
    };
    const char* const kChanging[] = {"body", "lining", "glassInside", "wheels"};
    // Holds the address and index size of each geometry at close range, noted before the first
    // switch because the same objects are refilled in place.
    std::map<std::string, std::pair<QQuick3DGeometry*, qsizetype>> close;
    for (const char* name : kChanging) {
        ASSERT_TRUE(geometry(name)) << name;
        close[name] = {geometry(name), geometry(name)->indexData().size()};
    }

    shape->setProperty("distant", true);
    for (const char* name : kChanging) {
        // An equal pointer shows that the object was refilled and not replaced, so whatever refers
        // to it can keep doing so.
        EXPECT_EQ(geometry(name), close[name].first) << name;
        EXPECT_LT(geometry(name)->indexData().size(), close[name].second) << name;
    }

    shape->setProperty("distant", false);
    for (const char* name : kChanging) {
        EXPECT_EQ(geometry(name)->indexData().size(), close[name].second) << name;
    }
}

}  // namespace
}  // namespace forge
