#include <array>

#include "forge/art/cars/fittings/fittings.h"
#include "forge/art/cars/modelling/projector.h"
#include "forge/art/cars/modelling/solids.h"

namespace forge::car_art {
namespace {

/// A wing from the centre line to `tip`, which is its trailing edge's outer end.
Surface Aerofoil(Vec3 tip, float chord, float rise, Finish finish)
{
    constexpr std::array kSection = {Vec2(0, 0),      Vec2(0.45f, -0.03f), Vec2(0.9f, 0.03f),
                                     Vec2(1, -0.02f), Vec2(0.85f, -0.09f), Vec2(0.4f, -0.13f),
                                     Vec2(0, -0.02f), Vec2(0, 0)};
    Grid grid;
    for (const float share : {0.f, 0.5f, 1.f}) {
        auto& row = grid.emplace_back();
        for (const Vec2& point : kSection) {
            row.emplace_back(tip.x * share, tip.y + point.y * chord - point.x * rise,
                             tip.z + point.x * chord - 0.05f * (1 - share * share));
        }
    }
    return Loft(grid, finish);
}

/// The second element of a race wing whose main plane ends at `tip`, over its trailing edge.
Surface Flap(Vec3 tip)
{
    return Aerofoil(tip + Vec3(0, 0.06f, -0.07f), 0.14f, 0.06f, Finish::TrimOne);
}

Surface EndPlate(Vec3 tip, float chord, float height, Finish finish)
{
    const Vec2 corner(tip.z - 0.02f, tip.y + height * 0.25f);
    return Prism(
        {corner, corner + Vec2(chord * 0.8f, -0.02f), corner + Vec2(chord + 0.05f, -height * 0.6f),
         corner + Vec2(chord * 0.8f, -height), corner + Vec2(0.05f, -height * 0.85f)},
        tip.x - 0.004f, tip.x + 0.012f, finish);
}

/// A blade from the deck up to a wing.
Surface Pylon(const Workshop& shop, float x, Vec3 tip, float thickness, Finish finish)
{
    const Vec3 foot = shop.OnTop(x, tip.z + 0.26f);
    return Prism({{foot.z - 0.08f, foot.y - 0.06f},
                  {foot.z + 0.09f, foot.y - 0.04f},
                  {tip.z + 0.16f, tip.y - 0.04f},
                  {tip.z + 0.05f, tip.y - 0.03f}},
                 x - thickness / 2, x + thickness / 2, finish);
}

Vec3 WingTip(const BodyForm& form, float span, float height, float overhang)
{
    return {form.HalfWidthAt(form.tailZ + 0.3f) * span, form.SpineY(form.tailZ + 0.2f) + height,
            form.tailZ - overhang};
}

void RaceWing(Workshop& shop)
{
    const Vec3 tip = WingTip(shop.form, 1, 0.3f, -0.04f);
    shop.parts.Add(Aerofoil(tip, 0.34f, 0.06f, Finish::TrimOne));
    shop.parts.Add(EndPlate(tip, 0.36f, 0.2f, Finish::Paint));
    shop.parts.Add(Pylon(shop, tip.x * 0.42f, tip, 0.02f, Finish::Black));
}

/// The raised wing of a track special, wide and deep, on swept pylons.
void TallWing(Workshop& shop)
{
    const Vec3 tip = WingTip(shop.form, 1.02f, 0.36f, 0.02f);
    shop.parts.Add(Aerofoil(tip, 0.4f, 0.08f, Finish::TrimOne));
    shop.parts.Add(EndPlate(tip, 0.42f, 0.24f, Finish::TrimOne));
    shop.parts.Add(Pylon(shop, tip.x * 0.36f, tip, 0.02f, Finish::Black));
}

/// A pylon bent like a swan's neck: up from the deck ahead of a wing, over its leading edge and
/// down onto its top, so that the wing hangs from above. `tip` is the wing's, `chord` its depth.
void SwanNeck(Workshop& shop, float x, Vec3 tip, float chord)
{
    const Vec3 foot = shop.OnTop(x, tip.z + chord + 0.16f);
    const std::array path = {
        Vec2(foot.z + 0.02f, foot.y - 0.03f), Vec2(tip.z + chord + 0.1f, tip.y + 0.02f),
        Vec2(tip.z + chord + 0.04f, tip.y + 0.075f), Vec2(tip.z + chord - 0.08f, tip.y + 0.06f),
        Vec2(tip.z + chord * 0.45f, tip.y - 0.005f)};
    for (size_t i = 1; i < path.size(); ++i) {
        shop.parts.Add(
            Prism(Stroke(path[i - 1], path[i], 0.03f), x - 0.008f, x + 0.008f, Finish::Black));
    }
}

/// A race wing of two elements, a flap over the main plane's trailing edge, hung on swan necks.
void SwanWing(Workshop& shop)
{
    const Vec3 tip = WingTip(shop.form, 1, 0.32f, 0.04f);
    constexpr float kChord = 0.3f;
    shop.parts.Add(Aerofoil(tip, kChord, 0.05f, Finish::TrimOne));
    shop.parts.Add(Flap(tip));
    shop.parts.Add(EndPlate(tip, 0.38f, 0.26f, Finish::TrimOne));
    SwanNeck(shop, tip.x * 0.38f, tip, kChord);
}

void LowWing(Workshop& shop)
{
    const Vec3 tip = WingTip(shop.form, 0.88f, 0.13f, -0.1f);
    shop.parts.Add(Aerofoil(tip, 0.24f, 0.03f, Finish::Paint));
    shop.parts.Add(EndPlate(tip, 0.22f, 0.06f, Finish::TrimOne));
    shop.parts.Add(Pylon(shop, tip.x * 0.55f, tip, 0.03f, Finish::TrimOne));
}

/// A wing that stands on its own end plates, which reach down to the deck.
void HoopWing(Workshop& shop, Vec3 tip, float chord, Finish finish)
{
    shop.parts.Add(Aerofoil(tip, chord, 0.035f, finish));
    const Vec3 foot = shop.OnTop(tip.x, tip.z + 0.3f);
    shop.parts.Add(Prism({{tip.z + 0.14f, foot.y - 0.08f},
                          {tip.z + 0.48f, foot.y - 0.04f},
                          {tip.z + chord, tip.y - 0.01f},
                          {tip.z - 0.01f, tip.y + 0.015f}},
                         tip.x - 0.02f, tip.x + 0.02f, finish));
}

/// A lip that rises from the deck's rear edge.
void DeckLip(Workshop& shop, float height, float reach, Finish finish)
{
    const BodyForm& form = shop.form;
    const float edgeZ = form.tailZ + 0.06f + form.shape.tailRound;
    Grid grid;
    for (const float share : {0.f, 0.3f, 0.6f, 0.85f, 0.97f, 1.f}) {
        const float x = share * form.TopHalfWidth(edgeZ + 0.1f);
        const float lift = share < 1 ? 1 : 0;
        const auto at = [&](float z, float above) {
            return form.Bend({x, form.TopY(x, z) + above, z});
        };
        grid.push_back({at(edgeZ + 0.11f, -0.02f), at(edgeZ + 0.06f, height * 0.3f * lift),
                        at(edgeZ - reach * lift, height * lift),
                        at(edgeZ - reach * lift, height * lift - 0.014f), at(edgeZ, -0.03f)});
    }
    const Vec3 inside(0, form.SpineY(edgeZ) - 0.05f, edgeZ + 0.1f);
    // Behind the lip's root a stripe would show only as a dash on the edge below it.
    shop.stripesEndZ = std::max(shop.stripesEndZ, edgeZ + 0.06f);
    shop.parts.Add(Loft(grid, inside, [finish](int, int column) {
        return Cell{finish, column < 2 ? 0 : column};
    }));
}

void RoofSpoiler(Workshop& shop)
{
    Grid grid;
    for (const Vec3& edge : shop.cabin.roofEnd) {
        grid.push_back({edge + Vec3(0, 0.004f, 0.1f), edge + Vec3(0, 0.006f, -0.05f),
                        edge + Vec3(0, -0.008f, -0.24f), edge + Vec3(0, -0.03f, -0.23f),
                        edge + Vec3(0, -0.09f, -0.05f)});
    }
    grid.emplace_back(grid[0].size(), shop.cabin.roofEnd.back() + Vec3(0.012f, -0.04f, 0));
    shop.parts.Add(Loft(grid, shop.cabin.roofEnd.front() - Vec3(0, 0.04f, 0), [](int, int column) {
        return Cell{Finish::TrimOne, column < 2 ? 0 : column};
    }));
}

void Splitter(Workshop& shop)
{
    const float y = shop.form.SillY(shop.form.noseZ) - 0.012f;
    Grid grid;
    const auto addRib = [&](Vec3 root, Vec3 out) {
        root.y = y;
        grid.push_back({root - out + Vec3(0, 0.04f, 0), root + out + Vec3(0, 0.008f, 0),
                        root + out - Vec3(0, 0.014f, 0), root - out * 2.f - Vec3(0, 0.014f, 0)});
    };
    for (const float share : {0.f, 0.25f, 0.5f, 0.7f, 0.82f, 0.91f}) {
        addRib(shop.OnNose({share, 0.04f}), glm::normalize(Vec3(share * share, 0, 1)) * 0.06f);
    }
    const float archZ = shop.form.front.z + shop.form.front.archRadius + 0.03f;
    addRib({shop.form.halfWidth - 0.02f, 0, std::min(archZ, grid.back()[1].z)}, {0.04f, 0, 0});
    shop.parts.Add(Loft(grid, {0, y, 0}, [](int, int column) {
        return Cell{Finish::TrimOne, column};
    }));
}

void Skirts(Workshop& shop)
{
    const BodyForm& form = shop.form;
    const float y = form.shape.clearance;
    const float frontZ = form.front.z - form.front.archRadius - 0.02f;
    const float rearZ = form.rear.z + form.rear.archRadius + 0.02f;
    shop.parts.Add(
        Prism({{frontZ, y - 0.015f}, {frontZ, y + 0.018f}, {rearZ, y + 0.04f}, {rearZ, y - 0.015f}},
              form.halfWidth - 0.18f, form.halfWidth + form.shape.flare * 0.4f, Finish::TrimOne));
}

/// Fins that are deepest under the car and rise towards the tail, so that from above they hardly
/// show below the bumper while from low behind they still stand tall in the dark.
void Diffuser(Workshop& shop)
{
    const float low = shop.form.shape.clearance + 0.03f;
    for (const float share : {0.1f, 0.3f, 0.5f}) {
        const Vec3 top = shop.OnTail({share, 0.16f});
        const float rearLow = glm::mix(top.y, low, 0.5f);
        shop.parts.Add(Prism({{top.z - 0.03f, top.y},
                              {top.z - 0.02f, rearLow},
                              {top.z + 0.12f, rearLow},
                              {top.z + 0.4f, low},
                              {top.z + 0.55f, low},
                              {top.z + 0.35f, top.y}},
                             top.x - 0.008f, top.x + 0.008f, Finish::Black));
    }
}

void Fin(Workshop& shop)
{
    const Vec3 roof = shop.cabin.roofEnd.front();
    const float endZ = shop.form.tailZ + 0.25f;
    const float deckY = shop.form.SpineY(endZ) - 0.05f;
    // A shark fin: its top falls away from the roof and its trailing edge is raked.
    shop.parts.Add(Prism({{roof.z + 0.1f, roof.y},
                          {endZ + 0.08f, glm::mix(deckY, roof.y, 0.6f)},
                          {endZ, deckY + 0.1f},
                          {endZ, deckY},
                          {roof.z, deckY}},
                         0, 0.012f, Finish::TrimOne));
}

/// The wings, side pods, air box and wishbones of a single-seater.
void Formula(Workshop& shop)
{
    const BodyForm& form = shop.form;
    const float span = form.shape.width / 2;
    const Vec3 frontTip(span - 0.06f, 0.2f, form.noseZ - 0.5f);
    shop.parts.Add(Aerofoil(frontTip - Vec3(0, 0.07f, -0.16f), 0.36f, 0.02f, Finish::TrimOne));
    shop.parts.Add(Aerofoil(frontTip + Vec3(0, 0.03f, 0), 0.2f, 0.08f, Finish::Paint));
    shop.parts.Add(EndPlate(frontTip + Vec3(0, 0.05f, 0), 0.5f, 0.22f, Finish::Paint));

    const Vec3 rearTip(0.52f, form.shape.height - 0.04f, form.tailZ);
    shop.parts.Add(Aerofoil(rearTip, 0.22f, 0.1f, Finish::Paint));
    shop.parts.Add(Aerofoil(rearTip + Vec3(0, -0.12f, 0.16f), 0.3f, 0.02f, Finish::TrimOne));
    shop.parts.Add(EndPlate(rearTip - Vec3(0, 0.1f, 0), 0.5f, 0.52f, Finish::TrimOne));
    shop.parts.Add(Pylon(shop, 0.01f, rearTip + Vec3(0, -0.12f, 0.16f), 0.03f, Finish::Black));

    const Vec3 head = shop.cabin.driverHead;
    const Vec3 pod(form.halfWidth + 0.06f, 0.33f, head.z - 0.45f);
    const Surface sidepod = Blob(pod, {0.62f, 0.44f, 1.8f}, 0.5f, Finish::Paint, 16);
    // The intake: a dark mouth in a black surround, laid on the pod's rounded front.
    const Projector ahead = Projector::Front(pod.z + 0.6f);
    const Vec2 mouth(pod.x + 0.02f, pod.y + 0.06f);
    const auto intake = [&](Vec2 reach, float corner, float lift, Finish finish) {
        const Outline outline = Rounded(Rectangle(mouth - reach, mouth + reach), corner);
        shop.parts.Add(ahead.Overlay(sidepod, outline, lift, finish));
    };
    intake({0.2f, 0.1f}, 0.07f, 0.003f, Finish::Black);
    intake({0.17f, 0.075f}, 0.055f, 0.005f, Finish::Void);
    shop.parts.Add(sidepod);
    shop.parts.Add(Box({span * 0.4f, 0.085f, pod.z}, {span * 0.8f, 0.025f, 2.1f}, Finish::Black));
    shop.parts.Add(
        Blob({0, head.y - 0.14f, head.z - 0.85f}, {0.3f, 0.7f, 1.45f}, 0.25f, Finish::Paint));
    shop.parts.Add(
        Blob({0, head.y + 0.17f, head.z - 0.5f}, {0.22f, 0.17f, 0.6f}, 0.5f, Finish::TrimOne, 8));
    shop.parts.Add(Tube({shop.OnTop(0, head.z + 0.7f), head + Vec3(0, 0.11f, 0.45f),
                         head + Vec3(0.2f, 0.11f, 0.25f), head + Vec3(0.26f, 0.06f, -0.1f),
                         head + Vec3(0.22f, -0.25f, -0.36f)},
                        0.02f, Finish::Black));
}

constexpr std::array kFittings = {
    Fitting{"raceWing", RaceWing},
    Fitting{"tallWing", TallWing},
    Fitting{"swanWing", SwanWing},
    Fitting{"lowWing", LowWing},
    Fitting{"hoopWing",
            [](Workshop& shop) {
                HoopWing(shop, WingTip(shop.form, 0.8f, 0.2f, -0.12f), 0.28f, Finish::Paint);
            }},
    // A race wing with a flap, bridging the tail between tall black legs.
    Fitting{"bridgeWing",
            [](Workshop& shop) {
                const Vec3 tip = WingTip(shop.form, 0.92f, 0.3f, 0.02f);
                HoopWing(shop, tip, 0.32f, Finish::TrimOne);
                shop.parts.Add(Flap(tip));
                shop.parts.Add(EndPlate(tip, 0.36f, 0.22f, Finish::TrimOne));
            }},
    Fitting{"lip", [](Workshop& shop) { DeckLip(shop, 0.03f, 0.06f, Finish::TrimOne); }},
    Fitting{"ducktail", [](Workshop& shop) { DeckLip(shop, 0.085f, 0.08f, Finish::Paint); }},
    Fitting{"dragWing", [](Workshop& shop) { DeckLip(shop, 0.13f, 0.4f, Finish::TrimOne); }},
    Fitting{"roofSpoiler", RoofSpoiler},
    Fitting{"splitter", Splitter},
    Fitting{"skirts", Skirts},
    Fitting{"diffuser", Diffuser},
    Fitting{"fin", Fin},
    Fitting{"formula", Formula},
};

}  // namespace

std::span<const Fitting> AeroFittings()
{
    return kFittings;
}

}  // namespace forge::car_art
