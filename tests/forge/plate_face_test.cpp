/*
 * Paints number plates through the QML type PlateFace and reads the pixels back to see where the
 * letters lie. A short text must be centred, and a long one must shrink until it fits between the
 * margins yet still fill them.
 */
#include <memory>
#include <optional>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuick3DTextureData>
#include <QSize>

#include "support/game_test.h"

namespace forge {
namespace {

using PlateFaceTest = support::GameTest;

/// The first and the last column with letters in them, between the rims at the top and bottom.
std::optional<std::pair<int, int>> InkedColumns(const QQuick3DTextureData& face)
{
    const QSize size = face.size();
    const auto* pixels = reinterpret_cast<const unsigned char*>(face.textureData().constData());
    std::optional<std::pair<int, int>> inked;
    for (int x = 4; x < size.width() - 4; ++x) {
        for (int y = 8; y < size.height() - 8; ++y) {
            // A pixel takes four bytes, and its first channel is enough to tell dark letters from
            // a light ground.
            if (pixels[(y * size.width() + x) * 4] > 128) continue;
            // The first column is kept while the last moves along with x; a face without letters
            // leaves the result empty.
            inked = {inked ? inked->first : x, x};
            break;
        }
    }
    return inked;
}

TEST_F(PlateFaceTest, ANumberIsPaintedInTheMiddleAndShrinksToFitTheMargins)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import Holeshot\nPlateFace { text: \"AB 12\" }", QUrl());
    const std::unique_ptr<QObject> object(component.create());
    auto* face = qobject_cast<QQuick3DTextureData*>(object.get());
    ASSERT_TRUE(face) << component.errorString().toStdString();
    ASSERT_EQ(face->size(), QSize(256, 64));
    ASSERT_EQ(face->textureData().size(), 256 * 64 * 4);

    const auto shortNumber = InkedColumns(*face);
    ASSERT_TRUE(shortNumber);
    // On a face 256 wide, 255 minus the last column is the space on the right: letters from 60 to
    // 195 leave 60 on both sides.
    EXPECT_NEAR(shortNumber->first, 255 - shortNumber->second, 3) << "centred";
    EXPECT_GT(shortNumber->first, 40);

    face->setProperty("text", "WWWWWWWWWWWWWWWW");
    const auto longNumber = InkedColumns(*face);
    ASSERT_TRUE(longNumber);
    // Letters cut at the margins would run up to them.
    EXPECT_GT(longNumber->first, 12);
    EXPECT_LT(longNumber->second, 243);
    EXPECT_LT(longNumber->first, 24) << "as large as fits";
}

}  // namespace
}  // namespace forge
