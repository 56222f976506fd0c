/*
 * Turns finger positions into touch events for the game window; each call presses or lifts one
 * finger and reports the others that are down as moves.
 */
#include "support/fingers.h"

#include <QtTest/qtesttouch.h>

#include "engine/host/game_window.h"

namespace support {

void Fingers::Press(int finger, glm::vec2 point)
{
    down[finger] = point;
    Send(finger, true);
}

void Fingers::Lift(int finger)
{
    // The release goes out before the erase, since Send reports only the fingers it finds in the
    // map.
    Send(finger, false);
    down.erase(finger);
}

void Fingers::Send(int changed, bool pressed) const
{
    static QPointingDevice* const screen = QTest::createTouchDevice();
    auto event = QTest::touchEvent(&engine::detail::GameWindow::Get(), screen);
    for (const auto& [finger, place] : down) {
        const QPoint point = QPointF(place.x, place.y).toPoint();
        if (finger != changed) {
            event.move(finger, point);
        } else if (pressed) {
            event.press(finger, point);
        } else {
            event.release(finger, point);
        }
    }
}

}  // namespace support
