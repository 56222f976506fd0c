#include "forge/art/scenery/baker.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/vector_relational.hpp>

#include "forge/art/output.h"
#include "forge/art/scenery/baked_mesh.h"

namespace forge {
namespace {

/// Each stretch is a draw call, which costs a software renderer as much as hundreds of faces.
constexpr float kStretchLength = 200;
constexpr float kLandmarkStretchLength = 400;
/// Added to a landmark's bounds, ahead and behind, so that it is not culled for lying beyond the
/// camera's range. The middle of the bounds stays on the landmark: opaque things are drawn from
/// near to far by it, and bounds that leant toward the start had the landmarks drawn before the
/// nearer scenery that hides most of them.
constexpr float kLandmarkRange = 2200;
/// Added to the bounds of the near versions of landmarks, which are drawn like other scenery
/// within the camera's range, so that a stretch is not culled while part of one is in view.
constexpr float kNearVersionMargin = 60;
/// Marks lie below this height and take their light from the light map.
constexpr float kMarkHeight = 0.001f;

vec3 OpenLight(const Lighting& lighting, vec3 normal, float sunShare = 1)
{
    return glm::mix(lighting.bounce, lighting.sky, normal.y / 2 + 0.5f) +
           lighting.sun * sunShare * std::max(0.f, glm::dot(normal, lighting.toSun));
}

vec3 LampLight(const Lamp& lamp, vec3 position, vec3 normal)
{
    const vec3 offset = lamp.position - position;
    const float squared = glm::dot(offset, offset);
    const float left = 1 - squared / (lamp.reach * lamp.reach);
    if (left <= 0) return vec3(0);
    const float facing = glm::dot(offset, normal) / std::sqrt(squared + 0.01f);
    return lamp.light * (left * left * left * std::max(0.f, facing * 0.85f + 0.15f));
}

vec3 CornerLight(const Lighting& lighting, const Face& face, const Corner& corner)
{
    const bool mark = face.layer == Layer::Overlay && corner.position.y < kMarkHeight;
    if (face.selfLit || mark) return vec3(1);
    if (face.layer == Layer::Ground)
        return OpenLight(lighting, corner.normal) / OpenLight(lighting, kAxisY);

    const vec3 flip{1, face.layer == Layer::Reflection ? -1 : 1, 1};
    const vec3 position = corner.position * flip;
    const vec3 normal = face.layer == Layer::Cutout ? kAxisY : corner.normal;
    vec3 light = OpenLight(lighting, normal);
    for (const Lamp& lamp : lighting.lamps)
        if (std::abs(lamp.position.z - position.z) < lamp.reach)
            light += LampLight(lamp, position, normal);
    const float nearGround = 1 - glm::smoothstep(0.f, 0.7f, position.y);
    return light * (1 - 0.5f * nearGround * (1 - std::abs(normal.y)));
}

/// What the shader makes of a vertex: 1 sinks at the end of the camera's range, 0 stays in view,
/// and a landmark's near (-1) or far (-2) version, with its centre in place of the spread, is
/// drawn on its side of the knee of the range.
float Sinks(const Face& face)
{
    switch (face.version) {
        case Version::Near:
            return -1;
        case Version::Far:
            return -2;
        case Version::Only:
            break;
    }
    return face.detail == Detail::Landmark ? 0.f : 1.f;
}

BakedVertex Bake(const Lighting& lighting, const Face& face, const Corner& corner)
{
    vec3 color = ToDisplay(corner.color * CornerLight(lighting, face, corner));
    const bool added = face.layer == Layer::Glow || face.layer == Layer::Reflection;
    if (added || face.layer == Layer::Overlay) color *= corner.alpha;
    const vec2 spread = face.version == Version::Only ? corner.spread : face.centre;
    return {{corner.position.x, corner.position.y, corner.position.z},
            {spread.x, spread.y},
            Sinks(face),
            {corner.uv.x, corner.uv.y},
            {color.r, color.g, color.b, added ? 0 : corner.alpha}};
}

/// Whether a camera anywhere in the box might see the face's front. A plane's front is a
/// half-space, so it is enough to try the corners of the box.
bool MaySee(const Viewpoints& seenFrom, const Face& face)
{
    const auto& c = face.corners;
    for (const auto& [a, b, d] : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
        const vec3 normal =
            glm::cross(c[b].position - c[a].position, c[d].position - c[a].position);
        for (int corner = 0; corner < 8; ++corner) {
            const vec3 eye{corner & 1 ? seenFrom.high.x : seenFrom.low.x,
                           corner & 2 ? seenFrom.high.y : seenFrom.low.y,
                           corner & 4 ? seenFrom.high.z : seenFrom.low.z};
            if (glm::dot(normal, eye - c[a].position) > 0) return true;
        }
    }
    return false;
}

/// Cut-outs and reflections are drawn from both sides, and a face that turns to the camera always
/// faces it.
bool Shown(const std::optional<Viewpoints>& seenFrom, const Face& face)
{
    if (!seenFrom || face.layer == Layer::Cutout || face.layer == Layer::Reflection) return true;
    for (const Corner& corner : face.corners)
        if (corner.spread != vec2(0)) return true;
    return MaySee(*seenFrom, face);
}

/// Finds the faces that lie inside an opaque box, such as the roof of a shop under the building
/// that stands on it: every corner within the box or on it, and the space just in front inside.
class Enclosures {
public:
    explicit Enclosures(const Scenery& scenery) : scenery(scenery)
    {
        for (size_t index = 0; index < scenery.blocks.size(); ++index) {
            const glm::mat4 frame = glm::inverse(scenery.blocks[index].toInside);
            float low = 1e9f, high = -1e9f;
            for (int corner = 0; corner < 8; ++corner) {
                const vec3 at{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
                const float z = (frame * glm::vec4(at, 1)).z;
                low = std::min(low, z);
                high = std::max(high, z);
            }
            for (int bin = Bin(low); bin <= Bin(high); ++bin)
                bins[bin].push_back(index);
        }
    }

    bool Hide(const Face& face) const
    {
        const bool flat = face.layer == Layer::Solid || face.layer == Layer::Cutout ||
                          face.layer == Layer::Overlay;
        if (!flat || face.version != Version::Only) return false;
        const auto& c = face.corners;
        const vec3 centre = (c[0].position + c[1].position + c[2].position + c[3].position) / 4.f;
        const vec3 normal =
            glm::cross(c[2].position - c[0].position, c[3].position - c[1].position);
        if (glm::length(normal) < 1e-9f) return false;
        const vec3 front = centre + glm::normalize(normal) * kFront;
        const auto found = bins.find(Bin(centre.z));
        if (found == bins.end()) return false;
        const size_t own = size_t(&face - scenery.faces.data());
        for (const size_t index : found->second) {
            const Block& block = scenery.blocks[index];
            if (block.detail > face.detail || (own >= block.firstFace && own < block.endFace))
                continue;
            const auto inside = [&](vec3 point, float margin) {
                const vec3 at = block.toInside * glm::vec4(point, 1);
                return glm::all(glm::lessThan(glm::abs(at), vec3(1 + margin)));
            };
            if (!inside(front, -1e-4f)) continue;
            if (std::ranges::all_of(c, [&](const Corner& corner) {
                    return corner.spread == vec2(0) && inside(corner.position, 1e-3f);
                }))
                return true;
        }
        return false;
    }

private:
    static constexpr float kBinLength = 25;
    static constexpr float kFront = 0.02f;  ///< How far in front of a face its view is tried (m).

    static int Bin(float z) { return int(std::floor(z / kBinLength)); }

    const Scenery& scenery;
    std::map<int, std::vector<size_t>> bins;
};

/// The bounds of a stretch's faces, as the renderer culls and sorts it.
void Bound(BakedStretch& stretch, const std::vector<const Face*>& faces)
{
    vec3 low(1e9f), high(-1e9f);
    for (const Face* face : faces) {
        for (const Corner& corner : face->corners) {
            low = glm::min(low, corner.position - glm::length(corner.spread));
            high = glm::max(high, corner.position + glm::length(corner.spread));
        }
    }
    if (faces.front()->version == Version::Near) {
        low -= vec3(kNearVersionMargin, 0, kNearVersionMargin);
        high += vec3(kNearVersionMargin, 0, kNearVersionMargin);
    } else if (faces.front()->detail == Detail::Landmark) {
        low.z -= kLandmarkRange;
        high.z += kLandmarkRange;
    }
    stretch.low = {low.x, low.y, low.z};
    stretch.high = {high.x, high.y, high.z};
}

/// Appends a stretch's faces as triangles that share their corners where those are alike, and
/// leaves out the half of a face that two of its corners close up.
BakedStretch BakeStretch(const Lighting& lighting, const std::vector<const Face*>& faces,
                         std::string& vertices, std::vector<uint32_t>& indices)
{
    BakedStretch stretch{.firstIndex = uint32_t(indices.size())};
    std::unordered_map<std::string, uint32_t> numbers;
    for (const Face* face : faces) {
        std::array<uint32_t, 4> corners{};
        for (size_t i = 0; i < corners.size(); ++i) {
            std::string vertex;
            AppendBytes(vertex, Bake(lighting, *face, face->corners[i]));
            const uint32_t next = uint32_t(vertices.size() / sizeof(BakedVertex));
            const auto [known, isNew] = numbers.try_emplace(std::move(vertex), next);
            if (isNew) vertices += known->first;
            corners[i] = known->second;
        }
        // A billboard's corners share their place and differ in their spread.
        const auto same = [&](size_t a, size_t b) {
            const Corner& one = face->corners[a];
            const Corner& other = face->corners[b];
            return one.position == other.position && one.spread == other.spread;
        };
        const size_t before = indices.size();
        for (const auto& [a, b, c] : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
            if (same(a, b) || same(b, c) || same(c, a)) continue;
            indices.insert(indices.end(), {corners[a], corners[b], corners[c]});
        }
        for (int quality = std::max(0, int(face->detail) - 1); quality < kQualityLevels; ++quality)
            stretch.indices[size_t(quality)] += uint32_t(indices.size() - before);
    }
    Bound(stretch, faces);
    return stretch;
}

/// How much of the ground something covers, from 0 to 1 for each pixel of a light map.
class Cover {
public:
    explicit Cover(const GroundArea& area)
        : area(area), values(size_t(area.pixels.x * area.pixels.y))
    {
    }

    float operator[](size_t index) const { return values[index]; }

    /// Adds the face's shadow in light that comes from a direction.
    void Cast(const Face& face, vec3 toLight, const Atlas& atlas)
    {
        std::array<vec2, 4> at;
        for (size_t i = 0; i < at.size(); ++i) {
            const vec3 point = face.corners[i].position;
            const vec3 ground = point - toLight * (point.y / toLight.y);
            at[i] = (vec2(ground.x, ground.z) - area.low) / area.size * vec2(area.pixels) - 0.5f;
        }
        for (const size_t i : {1u, 2u})
            Fill({at[0], at[i], at[i + 1]}, [&](vec3 share) {
                if (face.layer == Layer::Solid) return 1.f;
                return atlas.Opacity(face.corners[0].uv * share.x + face.corners[i].uv * share.y +
                                     face.corners[i + 1].uv * share.z);
            });
    }

    void Blur(int radius)
    {
        const int count = int(values.size());
        for (const int step : {1, area.pixels.x, 1, area.pixels.x}) {
            std::vector<float> blurred(values.size());
            for (int offset = -radius * step; offset <= radius * step; offset += step)
                for (int i = std::max(0, -offset); i < std::min(count, count - offset); ++i)
                    blurred[size_t(i)] += values[size_t(i + offset)] / float(2 * radius + 1);
            values = std::move(blurred);
        }
    }

private:
    template <class Opacity>
    void Fill(const std::array<vec2, 3>& p, const Opacity& opacity)
    {
        const auto cross = [](vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; };
        const float whole = cross(p[1] - p[0], p[2] - p[0]);
        if (std::abs(whole) < 1e-4f) return;
        const glm::ivec2 low = glm::max(glm::ceil(glm::min(p[0], glm::min(p[1], p[2]))), 0.f);
        const glm::ivec2 high =
            glm::min(glm::floor(glm::max(p[0], glm::max(p[1], p[2]))), vec2(area.pixels - 1));
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x) {
                const vec2 at(x, y);
                const float a = cross(p[1] - at, p[2] - at) / whole;
                const float b = cross(p[2] - at, p[0] - at) / whole;
                if (a < 0 || b < 0 || a + b > 1) continue;
                float& value = values[size_t(y * area.pixels.x + x)];
                if (value < 1) value = std::max(value, opacity(vec3(a, b, 1 - a - b)));
            }
    }

    GroundArea area;
    std::vector<float> values;
};

void AddLampPool(std::vector<vec3>& light, const Lamp& lamp, const GroundArea& area)
{
    const vec2 pixelSize = area.size / vec2(area.pixels);
    const vec2 centre = vec2(lamp.position.x, lamp.position.z) - area.low;
    const glm::ivec2 low = glm::max((centre - lamp.reach) / pixelSize, 0.f);
    const glm::ivec2 high = glm::min((centre + lamp.reach) / pixelSize, vec2(area.pixels - 1));
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x) {
            const vec2 at = area.low + (vec2(x, y) + 0.5f) * pixelSize;
            light[size_t(y * area.pixels.x + x)] += LampLight(lamp, {at.x, 0, at.y}, kAxisY);
        }
}

}  // namespace

std::string BakeLayer(const Scenery& scenery, Layer layer,
                      const std::optional<Viewpoints>& seenFrom)
{
    // Near versions of landmarks are culled like other scenery, and so are grouped like it.
    std::map<std::tuple<bool, Version, int>, std::vector<const Face*>> groups;
    const Enclosures enclosures(scenery);
    for (const Face& face : scenery.faces) {
        if (face.layer != layer || !Shown(seenFrom, face) || enclosures.Hide(face)) continue;
        const bool landmark = face.detail == Detail::Landmark && face.version != Version::Near;
        const float length = landmark ? kLandmarkStretchLength : kStretchLength;
        groups[{landmark, face.version, int(std::lround(face.corners[0].position.z / length))}]
            .push_back(&face);
    }
    if (groups.empty()) return {};

    std::string stretches, vertices;
    std::vector<uint32_t> indices;
    for (auto& [key, faces] : groups) {
        std::ranges::stable_sort(faces, {}, &Face::detail);
        AppendBytes(stretches, BakeStretch(scenery.lighting, faces, vertices, indices));
    }
    const BakedMeshHeader header{.stretches = uint32_t(groups.size()),
                                 .vertices = uint32_t(vertices.size() / sizeof(BakedVertex)),
                                 .indices = uint32_t(indices.size())};
    std::string bytes;
    AppendBytes(bytes, header);
    bytes += stretches + vertices;
    bytes.append(reinterpret_cast<const char*>(indices.data()), indices.size() * sizeof(uint32_t));
    return bytes;
}

std::vector<vec3> BakeGroundLight(const Scenery& scenery, const GroundArea& area)
{
    constexpr float kContactHeight = 2.5f;
    const Lighting& lighting = scenery.lighting;
    Cover shadow(area), contact(area);
    for (const Face& face : scenery.faces) {
        const bool casts = face.layer == Layer::Solid || face.layer == Layer::Cutout;
        if (!casts || face.detail > Detail::Medium || face.version == Version::Far) continue;
        if (lighting.sun != vec3(0)) shadow.Cast(face, lighting.toSun, scenery.atlas);
        if (face.corners[0].position.y < kContactHeight) contact.Cast(face, kAxisY, scenery.atlas);
    }
    shadow.Blur(1);
    contact.Blur(std::max(2, int(0.3f * float(area.pixels.x) / area.size.x)));

    std::vector<vec3> light(size_t(area.pixels.x * area.pixels.y));
    for (size_t index = 0; index < light.size(); ++index)
        light[index] = OpenLight(lighting, kAxisY, 1 - shadow[index]);
    for (const Lamp& lamp : lighting.lamps)
        AddLampPool(light, lamp, area);

    // The outermost pixels light all the ground beyond the map, so they must be plain.
    const vec3 open = OpenLight(lighting, kAxisY);
    for (size_t index = 0; index < light.size(); ++index) {
        const glm::ivec2 at{int(index) % area.pixels.x, int(index) / area.pixels.x};
        const glm::ivec2 inside = glm::min(at, area.pixels - 1 - at);
        light[index] = glm::mix(open, light[index] * std::max(0.2f, 1 - contact[index] * 1.1f),
                                glm::smoothstep(4.f, 24.f, float(std::min(inside.x, inside.y))));
    }
    return light;
}

}  // namespace forge
