#include "forge/art/cars/packed_mesh.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include <meshoptimizer.h>

namespace forge::car_art {
namespace {

/// Hashes and compares vertices by their bytes.
struct SameBytes {
    static std::string_view Of(const PackedVertex& vertex)
    {
        return {reinterpret_cast<const char*>(&vertex), sizeof vertex};
    }

    size_t operator()(const PackedVertex& vertex) const
    {
        return std::hash<std::string_view>()(Of(vertex));
    }
    bool operator()(const PackedVertex& a, const PackedVertex& b) const { return Of(a) == Of(b); }
};

using VertexNumbers = std::unordered_map<PackedVertex, std::uint32_t, SameBytes, SameBytes>;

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
        const bool reversed = glm::dot(area, outward) < 0;
        mesh.indices.insert(mesh.indices.end(), {corners[0], corners[reversed ? i : i - 1],
                                                 corners[reversed ? i - 1 : i]});
    }
}

}  // namespace

PackedMesh Pack(const Surface& surface)
{
    PackedMesh mesh;
    VertexNumbers numbers;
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
    PackedMesh simple{.lowest = mesh.lowest, .highest = mesh.highest};
    if (mesh.vertices.empty()) return simple;
    const float* positions = &mesh.vertices.front().position.x;
    constexpr size_t kStride = sizeof(PackedVertex);
    const float relativeError =
        error / meshopt_simplifyScale(positions, mesh.vertices.size(), kStride);
    std::vector<std::uint32_t> kept;
    size_t first = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const size_t count = mesh.slotIndexCounts[size_t(slot)];
        kept.resize(count);
        kept.resize(meshopt_simplify(kept.data(), mesh.indices.data() + first, count, positions,
                                     mesh.vertices.size(), kStride, 0, relativeError));
        simple.indices.insert(simple.indices.end(), kept.begin(), kept.end());
        simple.slotIndexCounts[size_t(slot)] = static_cast<std::uint32_t>(kept.size());
        first += count;
    }
    // Drops the vertices that no triangle uses any more.
    simple.vertices.resize(mesh.vertices.size());
    simple.vertices.resize(meshopt_optimizeVertexFetch(
        simple.vertices.data(), simple.indices.data(), simple.indices.size(), mesh.vertices.data(),
        mesh.vertices.size(), kStride));
    return simple;
}

}  // namespace forge::car_art
