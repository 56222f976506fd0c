#pragma once

#include <filesystem>
#include <memory>

#include <glm/vec2.hpp>

namespace engine {

struct RuntimeOptions {
    glm::ivec2 size{1280, 720};  ///< Of the window (pixels).
    bool fullscreen = false;
    /// Needs no display and draws no 3D. The first runtime of a process decides this.
    bool windowless = false;
    /// Frames come only from Step and are drawn only by Draw; QML animations follow Step too.
    bool stepped = false;
};

/// The running engine: window, scene and frame loop. There is one at a time.
class Runtime {
public:
    explicit Runtime(const RuntimeOptions& options);
    ~Runtime();

    /// Runs frames in real time until the game ends, and returns its exit code.
    int Run();

    /// One frame: scene change, input, start steps, physics, update, routines, tweens, late update,
    /// destruction, layout.
    void Step(double seconds);
    /// Draws the present state and waits until that is done.
    void Draw();
    /// Draws the present state into a picture file, whose extension gives the format.
    bool SaveScreenshot(const std::filesystem::path& file);
    /// Tells the components that the application was paused or resumed.
    void SetPaused(bool paused);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace engine
