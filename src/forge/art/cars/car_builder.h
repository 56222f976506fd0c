#pragma once

#include <optional>
#include <string_view>

#include "forge/art/cars/body/body_form.h"

namespace forge::car_art {

/// The meshes of one car, and the places where its template hangs plates and effects.
struct CarModel {
    BodyForm form;
    Surface body;
    Surface driver;
    Surface frontWheel, rearWheel;
    Surface frontCalliper, rearCalliper;
    Vec3 exhaust;   ///< Mouth of the outermost left tailpipe.
    Vec3 tailLamp;  ///< On the left.
    Vec3 rearPlate;
    std::optional<Vec3> frontPlate;
};

/// Whether `BuildCar` knows a word of a style's `fittings`.
bool IsFitting(std::string_view name);

CarModel BuildCar(const CarStyle& style);

}  // namespace forge::car_art
