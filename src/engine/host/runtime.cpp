/*
 * Starts Qt, builds the engine's parts on it and runs the frames. Run keeps the pace with a timer
 * that calls Step and then Draw on the window. In stepped mode the caller can call Step itself;
 * QML animations then follow the engine's clock, and Step handles Qt's waiting events. Within a
 * step the order is fixed: stage, clock and input come first, then physics, updates, routines and
 * tweens, and last the layout and the end of the frame.
 */
#include "engine/host/runtime.h"

#include <optional>
#include <stdexcept>

#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick3D/qquick3d.h>
#include <QAnimationDriver>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlEngine>
#include <QTimer>

#include "base/content.h"
#include "base/log.h"
#include "engine/host/allocator.h"
#include "engine/host/game_window.h"
#include "engine/host/guarded.h"
#include "engine/host/input_filter.h"
#include "engine/scene/detail/lifecycle.h"
#include "engine/scene/detail/stage.h"
#include "engine/time/tween.h"
#include "engine/ui/items/picture_cache.h"

namespace engine {
namespace {

/// Runs QML animations on the engine's clock.
class SteppedAnimations : public QAnimationDriver {
public:
    qint64 elapsed() const override { return std::llround((time::RealNow() - startTime) * 1000); }

protected:
    void start() override
    {
        // Read before the base class announces the start, so that elapsed() counts from the new
        // beginning.
        startTime = time::RealNow();
        QAnimationDriver::start();
    }

private:
    double startTime = 0;
};

void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const bool expected =
        message.contains("Qt Quick 3D is not functional") || message.contains("XDG_RUNTIME_DIR");
    const bool minor = expected || type == QtDebugMsg || type == QtInfoMsg;
    const auto level = type == QtFatalMsg ? base::log::Level::Error
                       : minor            ? base::log::Level::Debug
                                          : base::log::Level::Warning;
    base::log::Write(level, message.toStdString());
}

/// Qt allows one application for each process, so this one is never destroyed. Its platform
/// stays that of the first runtime, so every runtime of a process has a window or none has.
void StartQt(bool windowless)
{
    static std::optional<bool> startedWindowless;  // None where the program made its own.
    if (QCoreApplication::instance()) {
        // An application made by the program itself leaves startedWindowless empty, and so passes
        // for either kind.
        if (startedWindowless.value_or(windowless) == windowless) return;
        throw std::logic_error(windowless ? "Qt already runs with windows in this process"
                                          : "Qt already runs without windows in this process");
    }
    startedWindowless = windowless;
    allocator::KeepLargeBlocksApart();
    if (windowless) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    } else if (qEnvironmentVariableIsEmpty("DISPLAY") &&
               qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
               qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Without a display Qt would abort the process while making the application; an exception
        // can still be handled.
        throw std::runtime_error("there is no display to open a window on");
    }
    // This loop renders on the main thread, which lets GameWindow::Draw make a frame within the
    // call. Qt reads the variable when it sets up its render loop, so it must be set before the
    // first window.
    qputenv("QSG_RENDER_LOOP", "basic");
    qInstallMessageHandler(LogQtMessage);

    // The platform goes by argument rather than by the environment, which the programs that this
    // one starts would inherit.
    static char name[] = "holeshot";
    static char platform[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* arguments[] = {name, platform, offscreen, nullptr};
    // A count of 1 hides the platform arguments, and Qt then chooses for itself. The count and the
    // array are static because Qt keeps referring to both for as long as the application lives.
    static int argumentCount = windowless ? 3 : 1;
    [[maybe_unused]] static auto* application = new QGuiApplication(argumentCount, arguments);
    // On Unix, Qt's application takes on the user's locale, where C functions may expect a decimal
    // comma. This must therefore follow its construction.
    std::setlocale(LC_NUMERIC, "C");

    if (windowless) return;
    QSurfaceFormat format = QQuick3D::idealSurfaceFormat();
    // Buffer swaps do not wait for the screen, as Run keeps the pace. The format applies only to
    // windows made after this.
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
}

QQmlEngine& Configure(QQmlEngine& qml)
{
    qml.addImportPath(QString::fromStdString(base::ContentFolder() / "ui"));
    qml.setOutputWarningsToStandardError(false);
    QObject::connect(&qml, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings) {
            base::log::Error("{}", warning.toString().toStdString());
        }
    });
    return qml;
}

}  // namespace

// The order of the members matters: they are destroyed from the last to the first, so the input
// filter and the stage go before the QML engine, and the engine before the window.
struct Runtime::Parts {
    explicit Parts(QSize size) : window(size) {}

    detail::Lifecycle lifecycle;
    detail::GameWindow window;
    QQmlEngine qml;
    detail::Stage stage{Configure(qml), window.Stage()};
    detail::InputFilter input{window, window.Stage()};
    std::optional<SteppedAnimations> animations;
    bool paused = false;
};

Runtime::Runtime(const RuntimeOptions& options)
{
    // Must come first, since a window and a QML engine need a running application.
    StartQt(options.windowless);
    time::Reset();
    parts = std::make_unique<Parts>(QSize(options.size.x, options.size.y));
    if (options.stepped) {
        parts->animations.emplace().install();
        parts->window.SetDrawsByItself(false);
    }
    // The connection is tied to the QML engine, which is destroyed before the window, so the
    // window's last state changes no longer reach SetPaused.
    QObject::connect(&parts->window, &QWindow::windowStateChanged, &parts->qml,
                     [this](Qt::WindowState state) { SetPaused(state == Qt::WindowMinimized); });
    options.fullscreen ? parts->window.showFullScreen() : parts->window.show();
    parts->window.requestActivate();
    QCoreApplication::processEvents();
}

// Routines and tweens are dropped while the parts they may use still exist. The second pass drops
// whatever the destruction or the waiting has started. Guarded keeps exceptions from leaving the
// destructor.
Runtime::~Runtime()
{
    StopEveryRoutine();
    Tween::DropAll();
    parts.reset();
    Guarded(ui::AwaitPreparedPictures);
    StopEveryRoutine();
    Tween::DropAll();
}

int Runtime::Run()
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.setSingleShot(true);
    QObject::connect(&frames, &QTimer::timeout, [&] {
        const Clock::time_point start = Clock::now();
        // Also runs while paused, so the first step after a pause does not get the whole pause as
        // its length.
        const std::chrono::duration<double> sinceLastFrame =
            start - std::exchange(lastFrame, start);
        if (!parts->paused) {
            Step(sinceLastFrame.count());
            parts->window.Draw();
        }
        // Timers count whole milliseconds, so the schedule is kept apart from them. Time lost to
        // a slow frame is not made up.
        const Clock::time_point end = Clock::now();
        // At a cap of 60, a frame due at 100 ms that ends at 105 makes the next one due at 116.7,
        // after a wait of 12 ms. Had it ended at 130, the next would be due at once.
        due =
            std::max(due + Clock::duration(std::chrono::seconds(1)) / parts->window.frameCap, end);
        frames.start(std::chrono::round<std::chrono::milliseconds>(due - end));
    });
    parts->window.SetDrawsByItself(false);
    frames.start();
    return QCoreApplication::exec();
}

void Runtime::Step(double seconds)
{
    detail::Lifecycle& lifecycle = parts->lifecycle;
    // No event loop runs between the caller's steps, so events are handled here. processEvents
    // leaves out deferred deletions, which need a call of their own.
    if (parts->animations) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    parts->stage.Advance();
    time::BeginFrame(seconds);
    parts->input.BeginFrame();
    lifecycle.BeginFrame();
    // A frame can have several physics steps or none.
    while (time::TakePhysicsStep()) {
        lifecycle.PhysicsStep();
        Guarded([] { time::AfterPhysicsStep()(); });
    }
    lifecycle.Update();
    ResumeRoutines(RoutinePhase::Update);
    Tween::AdvanceAll();
    lifecycle.LateUpdate();
    if (parts->animations && parts->animations->isRunning()) parts->animations->advance();
    // Qt would otherwise lay out the items only when drawing. Done here, the end-of-frame routines
    // find them in their final places.
    QQuickWindowPrivate::get(&parts->window)->polishItems();
    ResumeRoutines(RoutinePhase::EndOfFrame);
    lifecycle.EndFrame();
}

void Runtime::Draw()
{
    parts->window.Draw();
    // Waits until the graphics card has finished the frame. The software renderer has no OpenGL
    // context, and nothing to wait for.
    if (auto* context = QOpenGLContext::currentContext()) context->functions()->glFinish();
}

bool Runtime::SaveScreenshot(const std::filesystem::path& file)
{
    // Barely compresses a PNG, which would take longer than drawing it.
    constexpr int kQuality = 89;
    Draw();
    // As no format is named, Qt goes by the file's extension. The result is false if the picture
    // cannot be written.
    return parts->window.grabWindow().save(QString::fromStdString(file), nullptr, kQuality);
}

void Runtime::SetPaused(bool paused)
{
    // Only a real change is passed on, so hearing the same state twice does not pause the game
    // twice.
    if (std::exchange(parts->paused, paused) != paused) parts->lifecycle.Pause(paused);
}

}  // namespace engine
