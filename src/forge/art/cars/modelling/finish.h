#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/vec3.hpp>

namespace forge::car_art {

/// The material slots of a car's meshes. Everything that the player cannot recolour shares `Fixed`.
enum class Slot : std::uint8_t { Paint, Fixed, TrimOne, TrimTwo, Glass };
inline constexpr int kSlotCount = 5;

/// Fine detail that the car shader draws, where triangles would be wasted. Mirrored in car.frag.
enum class Pattern : std::uint8_t { None, Mesh, Slats, Bars, BrakeLight, Tread };

/// What a face is made of.
enum class Finish : std::uint8_t {
    Paint,
    Crevice,  ///< Paint in the shade of a recess.
    TrimOne,
    TrimTwo,
    Glass,
    Void,
    Plastic,
    Black,
    Chrome,
    Steel,
    Mesh,
    Slats,
    Bars,
    ChromeSlats,
    ChromeBars,
    Lens,
    Reflector,
    Lamp,
    Amber,
    RedLens,
    RedLamp,
    Blue,
    White,
    Rubber,
    Tread,
    Cabin,
    Leather,
};

/// How the shader draws a finish; the colour multiplies that of the slot's material.
struct Look {
    std::string_view name;
    Slot slot;
    glm::vec3 color;  ///< Linear.
    float metalness;
    float roughness;
    float glow;
    Pattern pattern;
};

const Look& LookOf(Finish finish);
std::optional<Finish> FinishNamed(std::string_view name);

}  // namespace forge::car_art
