#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/render/draw_batches.h"
#include "support/driver.h"

namespace engine {
namespace {

/// Draws more and more spheres in a window, and ends the process with whether all went as expected.
[[noreturn]] void DrawInAWindow()
{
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

    const std::int64_t few = drawnBatches(1);
    const std::int64_t many = drawnBatches(64);
    EXPECT_EQ(few, 0);
    EXPECT_GE(many, 1);
    // What this process writes on its error stream is all that the test shows of it.
    if (testing::Test::HasFailure())
        std::fprintf(stderr, "batches handed over: %lld for a sphere, %lld for 64\n",
                     static_cast<long long>(few), static_cast<long long>(many));
    std::fflush(nullptr);
    // Qt's threads and the window are left as they are: the process ends here.
    std::_Exit(testing::Test::HasFailure() ? 1 : 0);
}

// Runs in a window of its own: see tests/CMakeLists.txt.
TEST(DrawBatches, ASoftwareRendererStartsOnAHeavyPassBeforeItEnds)
{
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs tests/with-display";
    // Qt keeps the platform of the first game in the process, and the other tests run windowless,
    // so the window opens in a new process that runs only this test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(DrawInAWindow(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
