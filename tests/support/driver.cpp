/*
 * Plays the game by sending Qt input events to its window and stepping frames between them.
 * Actions on a named target first wait in AwaitTarget until it rests, then act on its point in
 * window pixels. Waiting is done by running frames, each of which settles the network, moves the
 * clock and steps the runtime, and a wait in vain ends in a PlayError.
 */
#include "support/driver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeySequence>
#include <QTimer>

#include <glm/geometric.hpp>

#include "base/random.h"
#include "base/text.h"
#include "engine/host/game_window.h"
#include "engine/scene/detail/qt_value.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "services/rooms/room_client.h"
#include "support/screen_reader.h"
#include "support/test_secret_store.h"

namespace support {
namespace {

/// A target that moves less than this in a frame is at rest, or only pulsing (pixels).
constexpr float kRestingDistance = 3;

void Send(QInputEvent& event)
{
    // Milliseconds, plus one so that the stamp is not zero even at time zero.
    event.setTimestamp(static_cast<quint64>(engine::time::RealNow() * 1000) + 1);
    QCoreApplication::sendEvent(&engine::detail::GameWindow::Get(), &event);
}

void SendMouse(QEvent::Type type, glm::vec2 point)
{
    const QPointF place(point.x, point.y);
    const auto button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // Qt wants the buttons held after the event: none after a release, and the left one during a
    // move, which makes each move sent here a drag.
    const auto held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, place, place, place, button, held, Qt::NoModifier);
    Send(event);
}

void SendKey(bool down, int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {})
{
    QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, text);
    Send(event);
}

app::GameOptions Prepare(const DriverOptions& options, Network& network)
{
    // Prepare runs while the game member is being initialised, so the seed is set before the game
    // is constructed.
    base::SeedRandom(options.seed);
    app::GameOptions game = options.game;
    game.openSecrets = [&] { return std::make_unique<TestSecretStore>(options.secretsFile); };
    game.wrapTransport = [&](auto transport) { return network.Wrap(std::move(transport)); };
    return game;
}

}  // namespace

PlayError::PlayError(const std::string& problem) : runtime_error(problem + '\n' + DescribeScreen())
{
}

// Members are built in the order of their declaration: the clock and the network exist before the
// game, and outlive it, as the transport hook that refers to the network requires.
Driver::Driver(const DriverOptions& options)
    : clock(options.start),
      game(Prepare(options, network)),
      framesPerSecond(options.framesPerSecond),
      beforeFrame(options.beforeFrame),
      afterFrame(options.afterFrame)
{
    // Games played side by side can be given one traffic object to share; otherwise the driver
    // uses its own.
    MakeLinksPrompt(services::Rooms(), options.roomTraffic ? *options.roomTraffic : ownRoomTraffic,
                    [this] { return network.KeepsRoomMessages(); });
}

void Driver::LoadScene(std::string_view name)
{
    engine::scenes::Load(name);
    RunUntil("the scene to load", [] { return !engine::scenes::IsLoading(); });
}

engine::Object Driver::Instantiate(std::string_view qml)
{
    const auto parent = engine::scenes::PersistentRoot();
    const auto object = engine::Template::FromText(qml).FillingParent().Instantiate(parent);
    object.SetSiblingIndex(0);
    return object;
}

void Driver::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        // Settling first brings in the replies to the last frame's requests. The clock moves next,
        // so the hook and the step see the same new time.
        network.Settle();
        clock.Advance(base::FromSeconds(1.0 / framesPerSecond));
        if (beforeFrame) beforeFrame();
        Runtime().Step(1.0 / framesPerSecond);
        if (afterFrame) afterFrame();
    }
}

void Driver::RunSeconds(float seconds)
{
    // Rounds to whole frames: at 30 a second, 0.2 s is 6 frames and 0.01 s is none.
    RunFrames(static_cast<int>(std::lround(seconds * framesPerSecond)));
}

void Driver::RunInRealTime(float seconds)
{
    // Set before Run, which returns only when the timer ends its loop.
    QTimer::singleShot(std::chrono::milliseconds(std::lround(seconds * 1000)),
                       [] { QCoreApplication::exit(0); });
    Runtime().Run();
}

void Driver::RunUntil(std::string_view what, const std::function<bool()>& condition, float seconds)
{
    const double deadline = engine::time::RealNow() + seconds;
    // The condition is checked before the deadline, so one that already holds costs no frame, and
    // one met in the last frame still counts.
    while (!condition()) {
        if (engine::time::RealNow() >= deadline) {
            throw PlayError(fmt::format("waited {} s in vain for {}", seconds, what));
        }
        RunFrames();
    }
}

glm::vec2 Driver::AwaitTarget(std::string_view target, glm::vec2 share)
{
    const double deadline = engine::time::RealNow() + kPatienceSeconds;
    auto before = PressPointOf(target, share);
    for (;;) {
        RunFrames();
        const auto now = PressPointOf(target, share);
        // The target must be found in two frames running, less than 3 pixels apart: from x = 100
        // to 102 it rests, to 110 it does not. If it vanishes in between, the comparison starts
        // afresh.
        if (before && now && glm::distance(*before, *now) < kRestingDistance) return *now;
        if (engine::time::RealNow() >= deadline) {
            // Out of time, a target that keeps moving is used where it is; only one that cannot be
            // pressed is an error.
            if (now) return *now;
            throw PlayError(fmt::format("\"{}\" {}", target, now.Error()));
        }
        before = now;
    }
}

void Driver::Tap(std::string_view target)
{
    TapWithin(target, {0.5f, 0.5f});
}

void Driver::TapWithin(std::string_view target, glm::vec2 share)
{
    TapAt(AwaitTarget(target, share));
}

void Driver::Press(std::string_view target)
{
    PressAt(AwaitTarget(target, {0.5f, 0.5f}));
}

void Driver::PressAt(glm::vec2 point)
{
    // Kept so that Release happens where the press or the latest drag step was.
    pointer = point;
    SendMouse(QEvent::MouseButtonPress, pointer);
}

void Driver::Release()
{
    SendMouse(QEvent::MouseButtonRelease, pointer);
}

void Driver::TapAt(glm::vec2 point)
{
    PressAt(point);
    // A frame in between lets the game see the button down before it goes up.
    RunFrames();
    Release();
    RunFrames();
}

void Driver::Drag(glm::vec2 from, glm::vec2 to, float seconds)
{
    PressAt(from);
    // At least four moves, however short the drag: at 30 frames a second, 0.2 s gives 6, while
    // 0.05 s would give 1 and is raised to 4.
    const int steps = std::max(4, static_cast<int>(seconds * framesPerSecond));
    for (int step = 1; step <= steps; ++step) {
        RunFrames();
        pointer = from + (to - from) * (static_cast<float>(step) / steps);
        SendMouse(QEvent::MouseMove, pointer);
    }
    // The last move, at the end point, gets a frame with the button still down.
    RunFrames();
    Release();
    RunFrames();
}

void Driver::TurnWheel(glm::vec2 point, int notches)
{
    const QPointF place(point.x, point.y);
    // Qt counts 120 to a notch, so 2 notches send 240; positive turns the wheel away from the
    // user.
    QWheelEvent event(place, place, {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    Send(event);
    RunFrames();
}

void Driver::Type(std::string_view text)
{
    // Selects all and deletes it, so the new text replaces the old.
    SendKey(true, Qt::Key_A, Qt::ControlModifier);
    SendKey(true, Qt::Key_Backspace);
    // Whole code points, so that an emoji is one key press and not two surrogate halves. The
    // character travels as the event's text, without a key code.
    for (const char32_t character : engine::detail::ToQString(text).toUcs4()) {
        SendKey(true, Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
    }
    RunFrames();
}

void Driver::TapKey(std::string_view name)
{
    SetKey(name, true);
    RunFrames();
    SetKey(name, false);
    RunFrames();
}

void Driver::SetKey(std::string_view name, bool down)
{
    const auto sequence = QKeySequence::fromString(engine::detail::ToQString(name));
    // Only the first key of the sequence is used, without its modifiers: "Ctrl+A" would press a
    // plain A. "Control" is a modifier and is looked up apart.
    const int key = name == "Control" ? Qt::Key_Control : sequence[0].key();
    if (key == Qt::Key_unknown) throw std::invalid_argument(fmt::format("no key \"{}\"", name));
    SendKey(down, key);
}

bool Driver::Shows(std::string_view text) const
{
    return std::ranges::any_of(TextsOnScreen(), [wanted = base::ToLower(text)](const auto& shown) {
        return base::ToLower(shown).find(wanted) != std::string::npos;
    });
}

void Driver::ResizeWindow(glm::ivec2 pixels)
{
    auto& window = engine::detail::GameWindow::Get();
    window.resize(pixels.x, pixels.y);
    const QDeadlineTimer patience(std::chrono::seconds(10));
    // The new size reaches the content through window events, so these are processed without a
    // frame. The limit is ten seconds of real time, as no game time passes here.
    while (window.contentItem()->size() != QSizeF(pixels.x, pixels.y)) {
        if (patience.hasExpired()) throw PlayError("the window keeps its size");
        QCoreApplication::processEvents();
    }
    Runtime().Step(0);
}

void Driver::SaveScreenshot(const std::filesystem::path& file)
{
    if (file.has_parent_path()) create_directories(file.parent_path());
    if (!Runtime().SaveScreenshot(file)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace support
