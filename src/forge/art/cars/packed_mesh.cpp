#include "forge/art/cars/packed_mesh.h"

#include <algorithm>

namespace forge::car_art {
namespace {

void Append(PackedMesh& mesh, const Face& face)
{
    const Look& look = LookOf(face.finish);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vertex& corner : face.corners) {
        mesh.vertices.push_back({corner.position,
                                 corner.normal,
                                 {look.color, 1},
                                 {look.metalness, look.roughness},
                                 {look.glow, static_cast<float>(look.pattern)}});
        mesh.lowest = glm::min(mesh.lowest, corner.position);
        mesh.highest = glm::max(mesh.highest, corner.position);
    }
    const Vec3 outward = face.AreaNormal();
    const Vec3 origin = face.corners[0].position;
    for (std::uint32_t i = 2; i < face.corners.size(); ++i) {
        const Vec3 area =
            glm::cross(face.corners[i - 1].position - origin, face.corners[i].position - origin);
        const bool reversed = glm::dot(area, outward) < 0;
        mesh.indices.insert(mesh.indices.end(), {first, first + (reversed ? i : i - 1),
                                                 first + (reversed ? i - 1 : i)});
    }
}

}  // namespace

PackedMesh Pack(const Surface& surface)
{
    PackedMesh mesh;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const size_t start = mesh.indices.size();
        for (const Face& face : surface.faces) {
            if (LookOf(face.finish).slot == static_cast<Slot>(slot)) Append(mesh, face);
        }
        mesh.slotIndexCounts[slot] = static_cast<std::uint32_t>(mesh.indices.size() - start);
    }
    return mesh;
}

}  // namespace forge::car_art
