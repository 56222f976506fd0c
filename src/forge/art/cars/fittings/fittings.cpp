/*
 * Places points on the body by casting rays at the cabin and the shell, and finds fittings by name
 * across the three tables. A ray that misses gives way to an estimate, so callers get a position
 * in either case.
 */
#include "forge/art/cars/fittings/fittings.h"

#include <algorithm>

#include "forge/art/cars/body/markings.h"

namespace forge::car_art {
namespace {

/// Rays along the centre line would graze the edge of the half body.
constexpr float kOffCentreMetres = 0.002f;

Vec3 OnEnd(const Workshop& shop, Marking::View view, Vec2 point, float endZ)
{
    const Vec2 at = Locate(shop.form, view, point);
    // Doubling `endZ` starts the ray beyond the body at either end, since the sign is kept.
    const Vec3 outside(std::max(at.x, kOffCentreMetres), at.y, endZ * 2);
    const auto hit = shop.shell.Cast(outside, {0, 0, endZ > 0 ? -1 : 1});
    // Hits far from the end are refused: with `endZ` at 2, a hit at 1.1 is dropped and 1.8 is
    // returned.
    const bool onEnd = hit && std::abs(hit->position.z - endZ) < 0.8f;
    return {at.x, at.y, onEnd ? hit->position.z : endZ * 0.9f};
}

}  // namespace

Vec3 Workshop::OnNose(Vec2 point) const
{
    return OnEnd(*this, Marking::View::Front, point, form.noseZ);
}

Vec3 Workshop::OnTail(Vec2 point) const
{
    return OnEnd(*this, Marking::View::Rear, point, form.tailZ);
}

Vec3 Workshop::OnTop(float x, float z) const
{
    const Vec3 above(std::max(x, kOffCentreMetres), 5, z);
    // The cabin goes first, because the shell may continue beneath it.
    auto hit = cabin.surface.Cast(above, {0, -1, 0});
    if (!hit) hit = shell.Cast(above, {0, -1, 0});
    return {x, hit ? hit->position.y : form.TopY(x, z) - 0.1f, z};
}

const Fitting* FindFitting(std::string_view name)
{
    for (const auto fittings : {AeroFittings(), EquipmentFittings(), EngineFittings()}) {
        const auto found = std::ranges::find(fittings, name, &Fitting::name);
        if (found != fittings.end()) return &*found;
    }
    return nullptr;
}

}  // namespace forge::car_art
