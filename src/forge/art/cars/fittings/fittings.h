#pragma once

#include <span>
#include <string_view>

#include "forge/art/cars/body/body_form.h"
#include "forge/art/cars/body/cabin.h"

namespace forge::car_art {

/// A body that is having parts bolted on. All of it is the left half, to be mirrored.
struct Workshop {
    const BodyForm& form;
    const Cabin& cabin;
    const Surface& shell;
    Surface parts;
    std::vector<Vec3> exhausts;
    /// Where stripes along the top must end, short of the tail when a spoiler covers the deck's
    /// edge.
    float stripesEndZ = form.tailZ;

    /// Where the body lies under a point of the front or rear view, or of the plan.
    Vec3 OnNose(Vec2 point) const;
    Vec3 OnTail(Vec2 point) const;
    Vec3 OnTop(float x, float z) const;
};

/// A part that the tables can ask for by name.
struct Fitting {
    std::string_view name;
    void (*fit)(Workshop& workshop);
};

/// Wings, spoilers, splitters and the bodywork of racing cars.
std::span<const Fitting> AeroFittings();
/// Mirrors, bumpers, lamps, racks and other equipment.
std::span<const Fitting> EquipmentFittings();
/// Exhausts and whatever of the engine shows.
std::span<const Fitting> EngineFittings();

const Fitting* FindFitting(std::string_view name);

}  // namespace forge::car_art
