/*
 * Builds a whole car from a style by modelling its left half and mirroring it at the end. The
 * form, cabin and shell come first, then each fitting works on a shared Workshop that gathers the
 * loose parts. Arches, bed, markings and doors follow, working on the shell itself, so it joins
 * the other parts only after them. Wheels, callipers and driver stay separate meshes beside the
 * body.
 */
#include "forge/art/cars/car_builder.h"

#include <algorithm>
#include <array>

#include "forge/art/cars/body/cabin.h"
#include "forge/art/cars/body/markings.h"
#include "forge/art/cars/body/shell.h"
#include "forge/art/cars/fittings/fittings.h"
#include "forge/art/cars/modelling/projector.h"
#include "forge/art/cars/modelling/solids.h"
#include "forge/art/cars/wheel.h"

namespace forge::car_art {
namespace {

/// Words that change how the body itself is built, where other fittings are bolted on afterwards.
constexpr std::array<std::string_view, 10> kBodyOptions = {
    "open",     "noScreen", "singleSeat", "blackRoof",  "brightwork",
    "cladding", "bed",      "paintedBed", "frontPlate", "tonneau"};

/// Sinks the load bed into the deck: lined with plastic, or painted over a ribbed floor.
void CarveBed(Surface& shell, const BodyForm& form, bool painted)
{
    const LoadBed bed = form.Bed();
    // The outline spans the centre line although the shell is only the left half, so the recess
    // gets no wall at x = 0 and its mirrored halves meet.
    const Outline floor = Rectangle({-bed.halfWidth, bed.rearZ}, {bed.halfWidth, bed.frontZ});
    Projector::Top(form.beltY / 2)
        .Recess(shell, floor, bed.depth, painted ? Finish::Bars : Finish::Plastic,
                painted ? Finish::Crevice : Finish::Plastic);
}

/// A dark core that stops daylight from showing through under the body.
Surface Underbody(const BodyForm& form)
{
    // The narrowest of three places wins, so that the core stays inside the rear tyres and the
    // flanks. With a rear hub at 0.75 and a tyre 0.22 wide, the first limit is 0.75 - 0.11 - 0.07
    // = 0.57.
    const float halfWidth = std::min({form.rear.hubX - form.rear.tyreWidth / 2 - 0.07f,
                                      form.HalfWidthAt(form.front.z) - 0.06f,
                                      form.HalfWidthAt(form.rear.z - 0.3f) - 0.06f});
    const float low = form.shape.clearance - 0.01f;
    return Prism(Rectangle({form.rear.z - 0.3f, low}, {form.front.z + 0.2f, low + 0.18f}), 0,
                 halfWidth, Finish::Void);
}

/// Adds the plinth that a plate is screwed to, and returns the middle of the plate.
Vec3 MountPlate(Workshop& shop, Vec3 (Workshop::*onEnd)(Vec2) const, float height, float forward)
{
    constexpr float kPlinthDepth = 0.1f;
    Vec3 plate = (shop.*onEnd)({0, height});
    const float endZ = forward > 0 ? shop.form.noseZ : shop.form.tailZ;
    // Replaces the z found on the surface, so the plate stands 12 mm beyond the car's extreme end
    // however the body curves there.
    plate.z = endZ + forward * 0.012f;
    // Only the left half of the plinth, x from 0 to 0.23, which mirroring widens to 0.46. Its
    // outer face ends 3 mm behind the plate.
    shop.parts.Add(Box(plate + Vec3(0.115f, 0, -forward * (kPlinthDepth / 2 + 0.003f)),
                       {0.23f, 0.125f, kPlinthDepth}, Finish::Plastic));
    return plate;
}

}  // namespace

bool IsFitting(std::string_view name)
{
    return FindFitting(name) || std::ranges::find(kBodyOptions, name) != kBodyOptions.end();
}

CarModel BuildCar(const CarStyle& style)
{
    const BodyForm form(style.shape);
    const Cabin cabin = BuildCabin(form, style);
    Surface shell = BuildShell(form);

    Workshop shop{form, cabin, shell, Underbody(form), {}};
    for (const std::string& name : style.fittings) {
        // Words without a fitting, such as the body options, are passed over here and take effect
        // through `style.Has`.
        if (const Fitting* fitting = FindFitting(name)) fitting->fit(shop);
    }
    const Vec3 tailLamp = shop.OnTail({0.72f, 0.76f});
    const Vec3 exhaust = shop.exhausts.empty() ? shop.OnTail({0.5f, 0.1f}) : shop.exhausts.back();
    const bool lowPlate = style.Has("chromeBumpers") || style.Has("spareWheel");
    const Vec3 rearPlate = MountPlate(shop, &Workshop::OnTail, lowPlate ? 0.17f : 0.44f, -1);
    std::optional<Vec3> frontPlate;
    if (style.Has("frontPlate")) frontPlate = MountPlate(shop, &Workshop::OnNose, 0.4f, 1);

    // Must be copied before the move below empties `shop.parts`; it holds the fittings without
    // arch lips or cabin furnishings.
    const Surface fitted = shop.parts;
    const float stripesEndZ = shop.stripesEndZ;
    Surface half = std::move(shop.parts);
    if (!form.HasFreeWheels()) {
        half.Add(CutArches(shell, form, style.Has("cladding") ? Finish::Plastic : Finish::Paint));
    }
    half.Add(FurnishCabin(shell, form, cabin, style));
    const bool paintedBed = style.Has("paintedBed");
    if (style.Has("bed") || paintedBed) CarveBed(shell, form, paintedBed);
    half.Add(ApplyMarkings(shell, cabin, fitted, form, style.markings, stripesEndZ));
    if (form.shape.doors > 0) {
        half.Add(DrawDoors(shell, cabin, form,
                           style.Has("brightwork") ? Finish::Chrome : Finish::Paint));
    }
    half.Add(shell);
    half.Add(cabin.surface);

    // Mirrored before `half` is added, so each side occurs once.
    Surface body = half.Mirrored();
    body.Add(half);
    return {.form = form,
            .body = std::move(body),
            .driver = BuildDriver(cabin.driverHead),
            .frontWheel = BuildWheel(form.front, style.rim),
            .rearWheel = BuildWheel(form.rear, style.rim),
            .frontCalliper = BuildCalliper(form.front, style.rim),
            .rearCalliper = BuildCalliper(form.rear, style.rim),
            .exhaust = exhaust,
            .tailLamp = tailLamp,
            .rearPlate = rearPlate,
            .frontPlate = frontPlate};
}

}  // namespace forge::car_art
