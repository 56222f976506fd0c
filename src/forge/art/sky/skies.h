#pragma once

#include <span>
#include <string_view>

#include <glm/vec3.hpp>

namespace forge {

/// What surrounds a map or a stage, as linear light by unit direction.
struct Sky {
    std::string_view name;
    glm::vec3 (*backdrop)(glm::vec3);   ///< What the player sees above the horizon; none indoors.
    glm::vec3 (*reflected)(glm::vec3);  ///< What lights the cars and shows in their paint.
};

std::span<const Sky> Skies();

// Unit directions toward each map's sun. The scenery's baked shadows follow them.
inline const glm::vec3 kDesertSun{-0.80f, 0.40f, -0.447f};
inline const glm::vec3 kAirportSun{0.62f, 0.62f, -0.481f};
inline const glm::vec3 kPortSun{0.42f, 0.115f, 0.90f};

}  // namespace forge
