/*
 * Turns the window's Qt events into input that the game can poll once per frame. Events reach
 * eventFilter between frames and change the contacts, keys, wheel and pointer in `state`.
 * BeginFrame then makes the touches, the newly pressed keys and the pinch from them, and these
 * stay fixed until it is called again. Held keys and the free pointer are read as the events left
 * them. As `state` is shared by the whole process, only one InputFilter can work at a time.
 */
#include "engine/host/input.h"

#include <map>
#include <set>

#include <QtQuick/private/qquickitem_p.h>
#include <QQuickWindow>
#include <glm/geometric.hpp>

#include "engine/host/input_filter.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

using input::Key;
using input::Touch;
using input::TouchPhase;

constexpr int kMouseId = -1;
constexpr float kPinchPerWheelUnit = 0.4f;  // A notch of the wheel is 120 units.

const std::map<int, Key> kKeys{{Qt::Key_Space, Key::Space},
                               {Qt::Key_Control, Key::LeftControl},
                               {Qt::Key_Escape, Key::Escape},
                               {Qt::Key_Return, Key::Enter},
                               {Qt::Key_Enter, Key::Enter},
                               {Qt::Key_Left, Key::Left},
                               {Qt::Key_Right, Key::Right},
                               {Qt::Key_Up, Key::Up},
                               {Qt::Key_Down, Key::Down},
                               {Qt::Key_A, Key::A},
                               {Qt::Key_D, Key::D},
                               {Qt::Key_N, Key::N},
                               {Qt::Key_Q, Key::Q},
                               {Qt::Key_S, Key::S},
                               {Qt::Key_W, Key::W}};

/// A touch as the events have left it.
struct Contact {
    // What the last frame reported. `latest` and `lifted` run ahead of it until NextTouchOf
    // catches up.
    Touch touch;
    glm::vec2 latest{};
    bool seen = false;
    bool lifted = false;
};

// Events write the first group as they arrive, and BeginFrame rebuilds the second from it.
struct State {
    QQuickItem* stage = nullptr;
    QPointF pointer;  ///< In the window.
    std::vector<Contact> contacts;
    std::set<Key> held;
    std::set<Key> arriving;
    float arrivingWheel = 0;

    std::vector<Touch> touches;
    std::set<Key> wentDown;
    float pinch = 0;
} state;

// Undoes the stage's scale: at 1.5 pixels per unit, (300, 150) in the window is (200, 100) on the
// stage.
glm::vec2 OnStage(QPointF windowPosition)
{
    const QPointF point = state.stage->mapFromScene(windowPosition);
    return {point.x(), point.y()};
}

void Track(int id, QEventPoint::State change, QPointF windowPosition)
{
    // Set before anything else, because IsPointerOverUi below tests this place.
    state.pointer = windowPosition;
    const glm::vec2 position = OnStage(windowPosition);
    for (Contact& contact : state.contacts) {
        // A lifted contact waits here for its last frame. If its id is pressed again before that,
        // the new press becomes a contact of its own.
        if (contact.touch.id != id || contact.lifted) continue;
        contact.latest = position;
        contact.lifted = change == QEventPoint::Released;
        return;
    }
    // Without a contact, a move or release changes only the pointer. That is the case for a mouse
    // with no button down, or when the press was held back during loading.
    if (change != QEventPoint::Pressed) return;
    const Touch touch{.id = id, .position = position, .beganOverUi = input::IsPointerOverUi()};
    state.contacts.push_back({touch, position});
}

void TrackMouse(const QMouseEvent& event)
{
    // Qt also makes mouse events from touches, which would count each finger twice.
    if (event.deviceType() == QInputDevice::DeviceType::TouchScreen) return;
    // A move names no button, so only presses and releases are checked for the left one.
    if (event.type() != QEvent::MouseMove && event.button() != Qt::LeftButton) return;
    Track(kMouseId, event.points().front().state(), event.position());
}

void TrackKey(const QKeyEvent& event)
{
    const auto key = kKeys.find(event.key());
    if (key == kKeys.end() || event.isAutoRepeat()) return;
    // Comes before the check for typing, so that a key held while a text field gains the focus can
    // still be released.
    if (event.type() == QEvent::KeyRelease) {
        state.held.erase(key->second);
        return;
    }
    const QQuickItem* focus = state.stage->window()->activeFocusItem();
    const bool typing =
        focus && focus->isVisible() && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
    if (typing && key->second != Key::Escape) return;
    state.held.insert(key->second);
    // Kept apart from `held`, so that a key pressed and released between two frames is not lost.
    state.arriving.insert(key->second);
}

// Moves and releases are left out on purpose: touches and keys that began before a scene started
// loading must still be able to end.
bool StartsSomething(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
           type == QEvent::TouchBegin || type == QEvent::KeyPress || type == QEvent::Wheel ||
           type == QEvent::Shortcut;
}

Touch NextTouchOf(Contact& contact)
{
    Touch& touch = contact.touch;
    // The first frame reports the press where it began, whatever has happened since. A tap shorter
    // than a frame is thus Began in one frame and Ended in the next.
    if (!std::exchange(contact.seen, true)) return touch;
    touch.delta = contact.latest - touch.position;
    touch.position = contact.latest;
    touch.phase = touch.delta == glm::vec2() ? TouchPhase::Stationary : TouchPhase::Moved;
    if (contact.lifted) touch.phase = TouchPhase::Ended;
    return touch;
}

// Taking off the deltas gives the previous places. Fingers at x = 100 and 300 that move to 90 and
// 320 give 230 - 200 = 30.
float SpreadChange(const Touch& a, const Touch& b)
{
    return glm::distance(a.position, b.position) -
           glm::distance(a.position - a.delta, b.position - b.delta);
}

}  // namespace

namespace input {

bool KeyWentDown(Key key)
{
    return state.wentDown.contains(key);
}

bool KeyIsDown(Key key)
{
    // The second test makes a key that is already up again count as down for one frame.
    return state.held.contains(key) || KeyWentDown(key);
}

const std::vector<Touch>& Touches()
{
    return state.touches;
}

glm::vec2 PointerPosition()
{
    return state.touches.empty() ? OnStage(state.pointer) : state.touches.front().position;
}

bool IsPointerOverUi()
{
    return detail::PressTargetAt(*state.stage, state.pointer) != nullptr;
}

float PinchDelta()
{
    return state.pinch;
}

}  // namespace input

namespace detail {

InputFilter::InputFilter(QQuickWindow& window, QQuickItem& stage)
{
    state = {.stage = &stage};
    window.installEventFilter(this);
}

InputFilter::~InputFilter()
{
    // Leaves no stage, so PointerPosition and IsPointerOverUi must not be called without a filter.
    state = {};
}

void InputFilter::BeginFrame()
{
    state.touches.clear();
    for (Contact& contact : state.contacts) {
        state.touches.push_back(NextTouchOf(contact));
    }
    // Comes after the copying, so that `touches` still shows the ended ones for this frame.
    std::erase_if(state.contacts, [](const auto& c) { return c.touch.phase == TouchPhase::Ended; });

    state.wentDown = std::exchange(state.arriving, {});
    // One notch of the wheel makes 120 * 0.4 = 48 design units.
    state.pinch = std::exchange(state.arrivingWheel, 0) * kPinchPerWheelUnit;
    if (state.touches.size() == 2) state.pinch += SpreadChange(state.touches[0], state.touches[1]);
}

bool InputFilter::eventFilter(QObject*, QEvent* event)
{
    // Returning true keeps the event from the window as well, so controls do not see it either.
    if (StartsSomething(event->type()) && scenes::IsLoading()) return true;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            TrackMouse(*static_cast<QMouseEvent*>(event));
            break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            for (const QEventPoint& point : static_cast<QTouchEvent*>(event)->points()) {
                Track(point.id(), point.state(), point.position());
            }
            break;
        // The releases may go elsewhere or never come, so everything held or touching is taken as
        // let go.
        case QEvent::TouchCancel:
        case QEvent::FocusOut:
            state.held.clear();
            for (Contact& contact : state.contacts) {
                contact.lifted = true;
            }
            break;
        case QEvent::Wheel:
            state.pointer = static_cast<QWheelEvent*>(event)->position();
            state.arrivingWheel += static_cast<QWheelEvent*>(event)->angleDelta().y();
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            TrackKey(*static_cast<QKeyEvent*>(event));
            break;
        default:
            break;
    }
    return false;
}

// Searches depth first and from front to back, so a child is preferred to its parent.
QQuickItem* PressTargetAt(QQuickItem& root, QPointF windowPosition)
{
    // Hiding or disabling an item does the same to its children, so the whole branch can be
    // skipped.
    if (!root.isVisible() || !root.isEnabled()) return nullptr;
    const bool inside = root.contains(root.mapFromScene(windowPosition));
    // Children may stick out of their parent, so a miss rules them out only where the parent
    // clips.
    if (root.clip() && !inside) return nullptr;

    const QQuickItemPrivate* details = QQuickItemPrivate::get(&root);
    const auto children = details->paintOrderChildItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* target = PressTargetAt(**child, windowPosition)) return target;
    }
    // Texts and 3D views accept presses only to look for links and 2D content.
    if (!inside || root.inherits("QQuickText") || root.inherits("QQuick3DViewport")) return nullptr;
    const bool takesPresses = root.acceptedMouseButtons() || details->hasPointerHandlers();
    return takesPresses ? &root : nullptr;
}

}  // namespace detail
}  // namespace engine
