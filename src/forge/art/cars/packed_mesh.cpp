/*
 * Turns polygons into indexed triangles for the renderer, thins them out for distant views and
 * merges wheels into one mesh. Pack walks the surface once for each material slot, so that the
 * indices of a slot lie together, and Simplified and FourWheels keep that order. The entries of
 * `slotIndexCounts` are the only record of where one slot ends and the next begins, so whatever
 * changes the indices must change them too. Vertices may serve several triangles, and indices
 * always count from the start of their own mesh.
 */
#include "forge/art/cars/packed_mesh.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <unordered_map>

#include <meshoptimizer.h>

namespace forge::car_art {
namespace {

/// Hashes and compares vertices or positions by their bytes.
template <class T>
struct SameBytes {
    // `T` must have no padding, as its bytes would be compared too. Values that are equal but
    // differ in bytes, such as 0 and -0, count as different.
    static std::string_view Of(const T& value)
    {
        return {reinterpret_cast<const char*>(&value), sizeof value};
    }

    size_t operator()(const T& value) const { return std::hash<std::string_view>()(Of(value)); }
    bool operator()(const T& a, const T& b) const { return Of(a) == Of(b); }
};

using VertexNumbers = std::unordered_map<PackedVertex, std::uint32_t, SameBytes<PackedVertex>,
                                         SameBytes<PackedVertex>>;

/// Faces share the corners that are alike, which the renderer then shades only once.
void Append(PackedMesh& mesh, VertexNumbers& numbers, const Face& face)
{
    const Look& look = LookOf(face.finish);
    std::vector<std::uint32_t> corners;
    for (const Vertex& corner : face.corners) {
        const PackedVertex vertex{corner.position,
                                  corner.normal,
                                  {look.color, 1},
                                  {look.metalness, look.roughness},
                                  {look.glow, static_cast<float>(look.pattern)}};
        // The map's size before the insertion is the index that a new vertex gets, which holds
        // only while `numbers` and `mesh.vertices` start empty together and grow together.
        const auto [known, isNew] = numbers.try_emplace(vertex, numbers.size());
        if (isNew) mesh.vertices.push_back(vertex);
        corners.push_back(known->second);
        mesh.lowest = glm::min(mesh.lowest, corner.position);
        mesh.highest = glm::max(mesh.highest, corner.position);
    }
    const Vec3 outward = face.AreaNormal();
    const Vec3 origin = face.corners[0].position;
    for (std::uint32_t i = 2; i < face.corners.size(); ++i) {
        const Vec3 area =
            glm::cross(face.corners[i - 1].position - origin, face.corners[i].position - origin);
        // A face's winding means nothing, so each triangle of the fan is checked against the
        // outward normal and has two corners swapped if it would run clockwise.
        const bool reversed = glm::dot(area, outward) < 0;
        mesh.indices.insert(mesh.indices.end(), {corners[0], corners[reversed ? i : i - 1],
                                                 corners[reversed ? i - 1 : i]});
    }
}

/// A part may stray by this share of its size at most, so that small round things stay round: a
/// wheel by a centimetre at most, which is a pixel from the chase camera.
constexpr float kErrorPerSize = 0.03f;
/// Parts are simplified with the error given, or with a half, a quarter or an eighth of it; those
/// that allow less keep every triangle.
constexpr int kErrorClasses = 4;

/// How far a wheel can stand out beyond its place at rest, with the widest rim offset (m).
constexpr float kGreatestRimOffset = 0.06f;

/// For each vertex, the diagonal (m) of the connected part that it belongs to. Triangles that
/// share a corner, or only its position, belong to the same part.
std::vector<float> PartSizes(const PackedMesh& mesh)
{
    // A forest in which each vertex points towards the root of its part; at first each vertex is a
    // part of its own. Looking up a root shortens the path on the way.
    std::vector<std::uint32_t> parent(mesh.vertices.size());
    std::iota(parent.begin(), parent.end(), 0u);
    const auto root = [&](std::uint32_t vertex) {
        while (parent[vertex] != vertex)
            vertex = parent[vertex] = parent[parent[vertex]];
        return vertex;
    };
    const auto join = [&](std::uint32_t a, std::uint32_t b) { parent[root(a)] = root(b); };

    std::unordered_map<Vec3, std::uint32_t, SameBytes<Vec3>, SameBytes<Vec3>> places;
    for (std::uint32_t vertex = 0; vertex < mesh.vertices.size(); ++vertex) {
        // Vertices at creases and between finishes share a place but differ in other bytes.
        // Without this join, each panel would count as a small part of its own and be simplified
        // too little.
        const auto [known, isNew] = places.try_emplace(mesh.vertices[vertex].position, vertex);
        if (!isNew) join(vertex, known->second);
    }
    for (size_t corner = 0; corner < mesh.indices.size(); corner += 3) {
        join(mesh.indices[corner], mesh.indices[corner + 1]);
        join(mesh.indices[corner], mesh.indices[corner + 2]);
    }

    std::vector<Vec3> low(mesh.vertices.size(), Vec3(std::numeric_limits<float>::max()));
    std::vector<Vec3> high(mesh.vertices.size(), Vec3(std::numeric_limits<float>::lowest()));
    for (std::uint32_t vertex = 0; vertex < mesh.vertices.size(); ++vertex) {
        // Only the entries at root vertices gather bounds. This has to wait until all joins are
        // done, since a join can change the root.
        const std::uint32_t part = root(vertex);
        low[part] = glm::min(low[part], mesh.vertices[vertex].position);
        high[part] = glm::max(high[part], mesh.vertices[vertex].position);
    }
    std::vector<float> sizes(mesh.vertices.size());
    for (std::uint32_t vertex = 0; vertex < mesh.vertices.size(); ++vertex) {
        const std::uint32_t part = root(vertex);
        sizes[vertex] = glm::distance(low[part], high[part]);
    }
    return sizes;
}

}  // namespace

PackedMesh Pack(const Surface& surface)
{
    PackedMesh mesh;
    VertexNumbers numbers;
    // `numbers` lives across all slots, so the vertices are shared by the whole mesh while the
    // indices are grouped.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const size_t start = mesh.indices.size();
        for (const Face& face : surface.faces) {
            if (LookOf(face.finish).slot == static_cast<Slot>(slot)) Append(mesh, numbers, face);
        }
        mesh.slotIndexCounts[slot] = static_cast<std::uint32_t>(mesh.indices.size() - start);
    }
    return mesh;
}

PackedMesh Simplified(const PackedMesh& mesh, float error)
{
    // The old bounds stay valid, because simplifying only picks among existing vertices and moves
    // none.
    PackedMesh simple{.lowest = mesh.lowest, .highest = mesh.highest};
    if (mesh.vertices.empty()) return simple;
    const float* positions = &mesh.vertices.front().position.x;
    constexpr size_t kStride = sizeof(PackedVertex);
    // The library takes its error as a share of the mesh's extent. Dividing by this scale converts
    // metres: 0.01 m on an extent of 2 m becomes 0.005.
    const float scale = meshopt_simplifyScale(positions, mesh.vertices.size(), kStride);
    const std::vector<float> sizes = PartSizes(mesh);

    std::array<std::vector<std::uint32_t>, kErrorClasses + 1> classes;
    std::vector<std::uint32_t> kept;
    size_t first = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const size_t end = first + mesh.slotIndexCounts[size_t(slot)];
        for (auto& triangles : classes)
            triangles.clear();
        for (size_t corner = first; corner < end; corner += 3) {
            // All three corners belong to one part, so the first can speak for the triangle. With
            // an error of 0.01, a part of 0.2 m allows 0.006 and gets level 1, which uses 0.005. A
            // part of 0.02 m allows 0.0006, less than even the eighth, and ends at level 4, which
            // is kept whole.
            const float allowed = kErrorPerSize * sizes[mesh.indices[corner]];
            int level = 0;
            while (level < kErrorClasses && error / float(1 << level) > allowed)
                ++level;
            classes[size_t(level)].insert(classes[size_t(level)].end(),
                                          mesh.indices.begin() + std::ptrdiff_t(corner),
                                          mesh.indices.begin() + std::ptrdiff_t(corner + 3));
        }
        // The parts too small to lose anything keep all their triangles.
        std::vector<std::uint32_t> slotIndices = classes.back();
        for (int level = 0; level < kErrorClasses; ++level) {
            const auto& triangles = classes[size_t(level)];
            // The library needs room for as many indices as it is given, and returns how many it
            // wrote. Its target count of 0 leaves the error as the only limit.
            kept.resize(triangles.size());
            kept.resize(meshopt_simplify(kept.data(), triangles.data(), triangles.size(), positions,
                                         mesh.vertices.size(), kStride, 0,
                                         error / float(1 << level) / scale));
            slotIndices.insert(slotIndices.end(), kept.begin(), kept.end());
        }
        simple.indices.insert(simple.indices.end(), slotIndices.begin(), slotIndices.end());
        simple.slotIndexCounts[size_t(slot)] = static_cast<std::uint32_t>(slotIndices.size());
        first = end;
    }
    // Drops the vertices that no triangle uses any more.
    simple.vertices.resize(mesh.vertices.size());
    // This also renumbers the indices in place, by order of first use. The output needs room for
    // every old vertex before the call, and shrinks to the returned count after it.
    simple.vertices.resize(meshopt_optimizeVertexFetch(
        simple.vertices.data(), simple.indices.data(), simple.indices.size(), mesh.vertices.data(),
        mesh.vertices.size(), kStride));
    return simple;
}

PackedMesh FourWheels(const std::array<PackedMesh, 2>& wheels, const std::array<Vec3, 2>& hubs)
{
    PackedMesh merged;
    std::array<std::uint32_t, 4> firstVertex{};
    for (size_t number = 0; number < firstVertex.size(); ++number) {
        // Numbers 0 and 1 are the front wheels, 2 and 3 the rear ones; the odd ones are on the
        // right.
        const PackedMesh& wheel = wheels[number / 2];
        firstVertex[number] = static_cast<std::uint32_t>(merged.vertices.size());
        for (PackedVertex vertex : wheel.vertices) {
            vertex.color.a = static_cast<float>(number);
            merged.vertices.push_back(vertex);
        }
        const float reach =
            std::max(glm::length(wheel.lowest), glm::length(wheel.highest)) + kGreatestRimOffset;
        // Only the hub is mirrored to the right side. The vertices stay as they are, relative to
        // the hub, and so are copied four times just to carry different numbers.
        const Vec3 hub = hubs[number / 2] * Vec3(number % 2 == 0 ? 1 : -1, 1, 1);
        merged.lowest = glm::min(merged.lowest, hub - reach);
        merged.highest = glm::max(merged.highest, hub + reach);
    }
    // How far each wheel's indices have been read. The slots form the outer loop, so each wheel is
    // read in pieces: if its first two slots count 30 and 12, it gives indices 0 to 29, waits for
    // the other wheels, then gives 30 to 41.
    std::array<std::uint32_t, 4> firstIndex{};
    for (size_t slot = 0; slot < merged.slotIndexCounts.size(); ++slot) {
        for (size_t number = 0; number < firstVertex.size(); ++number) {
            const PackedMesh& wheel = wheels[number / 2];
            const std::uint32_t count = wheel.slotIndexCounts[slot];
            for (std::uint32_t i = firstIndex[number]; i < firstIndex[number] + count; ++i) {
                // A wheel's indices count from its own first vertex and must be shifted to where
                // its copy begins.
                merged.indices.push_back(firstVertex[number] + wheel.indices[i]);
            }
            firstIndex[number] += count;
            merged.slotIndexCounts[slot] += count;
        }
    }
    return merged;
}

}  // namespace forge::car_art
