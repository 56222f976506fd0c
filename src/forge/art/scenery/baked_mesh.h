#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace forge {

/// The file of one layer of scenery: a header, its stretches, its vertices, then three indices for
/// each triangle. It is written and read by the same build, so it has the machine's byte order.
struct BakedMeshHeader {
    uint32_t stretches = 0;
    uint32_t vertices = 0;
    uint32_t indices = 0;
};

inline constexpr int kQualityLevels = 4;

/// The triangles along one part of the strip: one draw call, skipped when out of view. They share
/// the corners that are alike, which the renderer then shades once.
struct BakedStretch {
    uint32_t firstIndex = 0;
    std::array<uint32_t, kQualityLevels> indices{};  ///< How many are drawn at each quality.
    std::array<float, 3> low{};
    std::array<float, 3> high{};
};

struct BakedVertex {
    std::array<float, 3> position;
    std::array<float, 2> spread;  ///< Offset that keeps facing the camera (m).
    float sinks;                  ///< 1 if it sinks out of sight at the end of the camera's range.
    std::array<float, 2> uv;
    std::array<float, 4> color;
};

/// A layer's file taken apart; the vertices and indices stay in the file's bytes.
struct BakedMesh {
    std::vector<BakedStretch> stretches;
    std::string_view vertices;  ///< BakedVertex after BakedVertex.
    std::string_view indices;   ///< uint32_t after uint32_t.

    size_t VertexCount() const { return vertices.size() / sizeof(BakedVertex); }

    BakedVertex Vertex(uint32_t index) const
    {
        BakedVertex vertex;
        std::memcpy(&vertex, vertices.data() + size_t(index) * sizeof vertex, sizeof vertex);
        return vertex;
    }

    uint32_t Index(size_t at) const
    {
        uint32_t index;
        std::memcpy(&index, indices.data() + at * sizeof index, sizeof index);
        return index;
    }

    /// Nothing if the bytes are too few or too many for what the header counts, or an index or a
    /// stretch reaches beyond them.
    static std::optional<BakedMesh> Read(std::string_view bytes)
    {
        BakedMeshHeader header;
        if (bytes.size() < sizeof header) return std::nullopt;
        std::memcpy(&header, bytes.data(), sizeof header);
        const size_t stretchBytes = size_t(header.stretches) * sizeof(BakedStretch);
        const size_t vertexBytes = size_t(header.vertices) * sizeof(BakedVertex);
        const size_t indexBytes = size_t(header.indices) * sizeof(uint32_t);
        if (bytes.size() != sizeof header + stretchBytes + vertexBytes + indexBytes)
            return std::nullopt;
        BakedMesh mesh{.stretches = std::vector<BakedStretch>(header.stretches),
                       .vertices = bytes.substr(sizeof header + stretchBytes, vertexBytes),
                       .indices = bytes.substr(sizeof header + stretchBytes + vertexBytes)};
        std::memcpy(mesh.stretches.data(), bytes.data() + sizeof header, stretchBytes);
        for (size_t at = 0; at < header.indices; ++at)
            if (mesh.Index(at) >= header.vertices) return std::nullopt;
        for (const BakedStretch& stretch : mesh.stretches)
            for (const uint32_t count : stretch.indices)
                if (size_t(stretch.firstIndex) + count > header.indices) return std::nullopt;
        return mesh;
    }
};

}  // namespace forge
