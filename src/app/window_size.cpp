/*
 * Turns a size such as "1280x720" into a width and height within fixed bounds.
 */
#include "app/window_size.h"

#include <stdexcept>

#include "base/text.h"

namespace app {

glm::ivec2 ParseWindowSize(std::string_view text)
{
    const auto sides = base::Split(text, 'x');
    // Missing, extra or unreadable sides become 0, which the range test below refuses.
    const int width = sides.size() == 2 ? base::ParseNumber<int>(sides[0]).value_or(0) : 0;
    const int height = sides.size() == 2 ? base::ParseNumber<int>(sides[1]).value_or(0) : 0;
    if (width < 640 || width > 7680 || height < 360 || height > 4320) {
        throw std::invalid_argument("--size takes WIDTHxHEIGHT, from 640x360 to 7680x4320");
    }
    return {width, height};
}

}  // namespace app
