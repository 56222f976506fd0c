/*
 * Lets the screen settle and saves it as a picture, either once as it is played or once for each
 * window size asked for. With sizes, it also prints the flaws found at each and lists the views.
 */
#include <fstream>

#include "app/window_size.h"
#include "engine/host/display.h"
#include "playtest/command.h"
#include "support/screen_reader.h"

namespace playtest {
namespace {

constexpr float kSettleSeconds = 0.5f;

/// For tests/take-screenshots, which tells from these lists what no picture shows.
void WriteViews(const std::filesystem::path& file)
{
    std::ofstream list(file);
    for (const support::ViewSighting& view : support::ListViews()) {
        list << (view.visible ? "shown " : "hidden ") << view.description << '\n';
    }
}

const Command screenshot("screenshot", "NAME", [](Play& play, const Arguments& words) {
    const auto& [folder, sizes] = play.screenshots;
    const std::string picture = words.Text(0) + ".png";
    // Comes before the folder check, so a journey takes the same course with and without pictures.
    play.driver.RunSeconds(kSettleSeconds);
    if (folder.empty()) return;
    if (sizes.empty()) return play.driver.SaveScreenshot(folder / picture);

    // Kept because the loop resizes the window. It is restored before WriteViews, so the list
    // describes the played size and the journey goes on in it.
    const glm::ivec2 playedSize = engine::display::PixelSize();
    for (const std::string& size : sizes) {
        play.driver.ResizeWindow(app::ParseWindowSize(size));
        play.driver.SaveScreenshot(folder / size / picture);
        for (const std::string& flaw : support::ListFlaws()) {
            fmt::print("{}/{}: {}\n", size, picture, flaw);
        }
    }
    play.driver.ResizeWindow(playedSize);
    WriteViews(folder / (words.Text(0) + ".views"));
});

}  // namespace
}  // namespace playtest
