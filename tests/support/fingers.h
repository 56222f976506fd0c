#pragma once

#include <map>

#include <glm/vec2.hpp>

namespace support {

/// A touch screen over the game's window. Places are in pixels of the window.
class Fingers {
public:
    void Press(int finger, glm::vec2 point);
    void Lift(int finger);

private:
    void Send(int changed, bool pressed) const;

    std::map<int, glm::vec2> down;
};

}  // namespace support
