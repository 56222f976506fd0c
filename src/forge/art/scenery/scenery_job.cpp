/*
 * Builds each design into a Scenery of its own and writes it to a folder under its name: one file
 * of faces for each layer and, where the design has a ground, a picture of the light on it. One
 * atlas serves all designs, so their tiles refer to a single picture, which is written at the end,
 * after the grain. The job registers itself as the program starts.
 */
#include <QImage>

#include "forge/art/job.h"
#include "forge/art/output.h"
#include "forge/art/scenery/baker.h"
#include "forge/art/scenery/designs.h"

namespace forge {
namespace {

// The pixels are square: 80 m over 256 and 2560 m over 8192 both come to 0.3125 m.
const GroundArea kStrip{{-40, -160}, {80, 2560}, {256, 8192}};
const GroundArea kRoom{{-12, -12}, {24, 24}, {512, 512}};
/// Every camera of a race, from the opening shots to the run-off, stays over the strip.
const Viewpoints kOverTheStrip{{-12, 0.2f, -60}, {12, 12, 2400}};

struct Design {
    std::string_view name;
    void (*build)(Scenery&);
    // Null for props, which then get no picture of the light.
    const GroundArea* ground = nullptr;
    const Viewpoints* seenFrom = nullptr;
};

const Design kDesigns[] = {
    {"City", BuildCity, &kStrip, &kOverTheStrip},
    {"Desert", BuildDesert, &kStrip, &kOverTheStrip},
    {"Airport", BuildAirport, &kStrip, &kOverTheStrip},
    {"Port", BuildPort, &kStrip, &kOverTheStrip},
    {"FinishGantry", BuildFinishGantry},
    {"StartLamps", BuildStartLamps},
    {"DesertTrain", BuildDesertTrain},
    {"Dealer", BuildDealer, &kRoom},
    {"Garage", BuildGarage, &kRoom},
    {"UpgradeShop", BuildUpgradeShop, &kRoom},
    {"PaintShop", BuildPaintShop, &kRoom},
};

constexpr int kGrainPixels = 512;

/// The repeating fine pattern of the ground: asphalt in red, sand or grass in green, waves in blue.
vec3 Grain(glm::ivec2 pixel)
{
    const vec2 uv = vec2(pixel) / float(kGrainPixels);
    const auto noise = [uv](int features, int octaves) {
        return FractalNoise(uv * float(features), octaves, features) - 0.5f;
    };
    // One value for each pixel, shared by red and green; blue goes without, so its waves stay
    // smooth.
    const float grit = CellNoise(pixel.x, pixel.y) - 0.5f;
    return 0.5f + vec3(0.2f * noise(4, 6) + 0.13f * grit, 0.3f * noise(10, 5) + 0.1f * grit,
                       0.3f * noise(5, 4));
}

void WriteDesign(const std::filesystem::path& folder, const Design& design, Atlas& atlas)
{
    Scenery scenery(atlas);
    design.build(scenery);
    // The index doubles as the Layer value, so kLayerNames must keep the order of that enum.
    for (size_t layer = 0; layer < kLayerNames.size(); ++layer)
        WriteBytes(folder / (std::string(kLayerNames[layer]) + ".faces"),
                   BakeLayer(scenery, Layer(layer),
                             design.seenFrom ? std::optional(*design.seenFrom) : std::nullopt));
    if (!design.ground) return;

    const std::vector<vec3> light = BakeGroundLight(scenery, *design.ground);
    const glm::ivec2 size = design.ground->pixels;
    // The light lies row by row: pixel (3, 2) of a ground 256 pixels wide is entry 515. Whoever
    // reads the picture must multiply by kGroundLightRange to get the light back.
    WritePicture(folder / "light.jpg", size, [&](glm::ivec2 pixel) {
        return ToDisplay(light[size_t(pixel.y * size.x + pixel.x)]) / kGroundLightRange;
    });
}

void ForgeScenery(const std::filesystem::path& output)
{
    const std::filesystem::path folder = output / "scenery";
    Atlas atlas;
    for (const Design& design : kDesigns)
        WriteDesign(folder / design.name, design, atlas);
    WritePicture(folder / "grain.png", glm::ivec2(kGrainPixels), Grain);

    // The shaders want the colours as they are, multiplied by opacity; saving would divide them.
    QImage picture = atlas.Image();
    picture.reinterpretAsFormat(QImage::Format_RGBA8888);
    WritePicture(folder / "atlas.png", picture);
}

const JobRegistration kJob("scenery", ForgeScenery);

}  // namespace
}  // namespace forge
