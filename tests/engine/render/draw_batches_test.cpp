#include <cstdlib>

#include "engine/render/draw_batches.h"
#include "support/driver.h"

namespace engine {
namespace {

// Runs in a window of its own: see tests/CMakeLists.txt.
TEST(DrawBatches, ASoftwareRendererStartsOnAHeavyPassBeforeItEnds)
{
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs tests/with-display";
    support::Driver driver({.game = {.runtime = {.stepped = true}}});
    const Object spheres = driver.Instantiate(R"(
        import QtQuick; import QtQuick3D; import World
        Viewport {
            property alias count: balls.model
            Node { id: target; z: 10 }
            VirtualCamera { follow: target; lookAt: target; followOffset: "0, 2, -14" }
            Repeater3D {
                id: balls
                model: 1
                Model {
                    source: "#Sphere"
                    position: Qt.vector3d(index % 8 - 3.5, Math.floor(index / 8), 10)
                    scale: Qt.vector3d(0.008, 0.008, 0.008)
                    materials: PrincipledMaterial { lighting: PrincipledMaterial.NoLighting }
                }
            }
        })");
    const auto drawnBatches = [&](int count) {
        spheres.Set("count", count);
        const std::int64_t before = DrawBatchesHandedOver();
        driver.RunFrames();
        driver.Runtime().Draw();
        return DrawBatchesHandedOver() - before;
    };

    EXPECT_EQ(drawnBatches(1), 0);
    EXPECT_GE(drawnBatches(64), 1);
}

}  // namespace
}  // namespace engine
