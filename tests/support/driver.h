#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "app/game.h"
#include "base/clock.h"
#include "base/log.h"
#include "engine/scene/object.h"
#include "support/network.h"
#include "support/prompt_link.h"

namespace support {

/// The game did not do, or allow, what a test asked. The message shows what was on screen.
class PlayError : public std::runtime_error {
public:
    explicit PlayError(const std::string& problem);
};

struct DriverOptions {
    /// The picture hosts of tests are on loopback.
    app::GameOptions game{.runtime = {.windowless = true, .stepped = true},
                          .allowsPrivatePictureHosts = true};
    std::uint64_t seed = 1;
    int framesPerSecond = 30;
    base::DateTime start = base::DateTime::FromCalendar({2025, 6, 2, 12});
    /// Where the stand-in for the secret store keeps its secrets; empty keeps them in memory.
    std::filesystem::path secretsFile;
    /// For games that are played side by side: as each frame begins, once the clock has moved, and
    /// as it ends.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;
    RoomTraffic* roomTraffic = nullptr;
};

/// Plays the real game on a stepped clock, with real mouse and key events. Targets are described
/// in screen_reader.h. An action first waits a few seconds for its target, as a player would.
class Driver {
public:
    static constexpr float kPatienceSeconds = 10;

    explicit Driver(const DriverOptions& options = {});

    /// Loads a scene and runs until it is uncovered.
    void LoadScene(std::string_view name);
    /// Makes an object from QML text, filling the window.
    engine::Object Instantiate(std::string_view qml);

    /// The wall clock moves with the frames. However long the server takes, its reply arrives in
    /// the frame after the request.
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Leaves the frames to the game's own loop, as when it is played, for so many real seconds.
    void RunInRealTime(float seconds);
    /// Runs frames until the condition holds; throws PlayError, naming `what`, if time runs out.
    void RunUntil(std::string_view what, const std::function<bool()>& condition,
                  float seconds = kPatienceSeconds);

    void Tap(std::string_view target);
    /// Taps at a share of the target's width and height.
    void TapWithin(std::string_view target, glm::vec2 share);
    /// Holds the target down until Release.
    void Press(std::string_view target);
    void Release();
    /// These three take pixels of the window.
    void PressAt(glm::vec2 point);
    void TapAt(glm::vec2 point);
    void Drag(glm::vec2 from, glm::vec2 to, float seconds = 0.2f);
    void TurnWheel(glm::vec2 point, int notches);
    /// Where the latest press or drag was.
    glm::vec2 Pointer() const { return pointer; }

    /// Replaces the text of the field that has the focus.
    void Type(std::string_view text);
    /// By Qt's name for the key ("Space", "Escape", "Return", "A"), or "Control".
    void TapKey(std::string_view name);
    void SetKey(std::string_view name, bool down);

    /// Whether a text in view contains this one, in any letter case.
    bool Shows(std::string_view text) const;
    /// Lets the layouts follow, with no game time passing.
    void ResizeWindow(glm::ivec2 pixels);
    void SaveScreenshot(const std::filesystem::path& file);

    /// The errors logged since the last call, QML warnings among them.
    std::vector<std::string> TakeErrors() { return errors.Take(); }

    base::ManualClock& Clock() { return clock; }
    engine::Runtime& Runtime() { return game.Runtime(); }
    server::Server& BuiltInServer() { return game.Server(); }
    support::Network& Network() { return network; }
    void SetFramesPerSecond(int rate) { framesPerSecond = rate; }
    int FramesPerSecond() const { return framesPerSecond; }

private:
    /// Waits until the target can be pressed and has stopped moving.
    glm::vec2 AwaitTarget(std::string_view target, glm::vec2 share);

    base::log::Capture errors;
    base::ManualClock clock;
    support::Network network;
    RoomTraffic ownRoomTraffic;
    app::Game game;
    int framesPerSecond;
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;
    glm::vec2 pointer{};
};

}  // namespace support
