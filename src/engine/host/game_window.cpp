/*
 * Holds the game's window and offers it to C++ through Get and to QML as the `Display` singleton.
 * Both go through `current`, which the constructor sets and the destructor clears, so one window
 * can be served at a time. Each change of size runs FitStage, which rescales the stage and tells
 * QML. The functions in `display` read the window through Get, and therefore throw when there is
 * none.
 */
#include "engine/host/game_window.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QScreen>

#include "engine/host/display.h"

namespace engine {
namespace {

detail::GameWindow* current = nullptr;

void RegisterDisplay()
{
    qmlRegisterSingletonType<detail::GameWindow>(
        "Holeshot", 1, 0, "Display", [](QQmlEngine*, QJSEngine*) -> QObject* {
            // The QML engine would otherwise own the window and delete it along with itself.
            QQmlEngine::setObjectOwnership(current, QQmlEngine::CppOwnership);
            return current;
        });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(RegisterDisplay)

namespace detail {

GameWindow::GameWindow(QSize size) : stage(contentItem())
{
    current = this;
    setTitle("Holeshot");
    setColor(Qt::black);
    setMinimumSize({640, 360});
    // Items scale about their centre by default, which would move the stage away from the window's
    // corner.
    stage.setTransformOrigin(QQuickItem::TopLeft);
    connect(this, &QWindow::widthChanged, this, &GameWindow::FitStage);
    connect(this, &QWindow::heightChanged, this, &GameWindow::FitStage);
    resize(size);
    FitStage();
}

GameWindow::~GameWindow()
{
    current = nullptr;
}

GameWindow& GameWindow::Get()
{
    if (!current) throw std::logic_error("the engine is not running");
    return *current;
}

// Calls the base class directly, because this class's own `event` drops update requests while
// drawsByItself is off.
void GameWindow::Draw()
{
    QEvent request(QEvent::UpdateRequest);
    update();
    QQuickWindow::event(&request);
}

bool GameWindow::event(QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest && !drawsByItself) return true;
    return QQuickWindow::event(event);
}

// The smaller ratio wins, and the other direction gains units: 1920 by 1200 gives min(1.5, 1.67) =
// 1.5, and so a stage of 1280 by 800.
void GameWindow::FitStage()
{
    const qreal scale =
        std::min(width() / qreal(display::kDesignSize.x), height() / qreal(display::kDesignSize.y));
    if (scale <= 0) return;
    stage.setScale(scale);
    stage.setSize(QSizeF(size()) / scale);
    Q_EMIT scaleChanged();
}

}  // namespace detail

namespace display {

using detail::GameWindow;

glm::vec2 Size()
{
    return {GameWindow::Get().Stage().width(), GameWindow::Get().Stage().height()};
}

glm::ivec2 PixelSize()
{
    const QSize size = GameWindow::Get().size() * GameWindow::Get().devicePixelRatio();
    return {size.width(), size.height()};
}

float Dpi()
{
    const GameWindow& window = GameWindow::Get();
    return static_cast<float>(window.screen()->physicalDotsPerInch() * window.devicePixelRatio());
}

int FrameCap()
{
    return GameWindow::Get().frameCap;
}

void SetFrameCap(int framesPerSecond)
{
    // Runtime::Run divides by the cap, so it must not reach 0.
    GameWindow::Get().frameCap = std::max(framesPerSecond, 1);
}

}  // namespace display
}  // namespace engine
