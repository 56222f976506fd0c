#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class QImage;

namespace forge {

/// Appends a plain value as it lies in memory.
template <class T>
void AppendBytes(std::string& bytes, const T& value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Each of these makes the file's folder, and throws if the file cannot be written.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
void WritePicture(const std::filesystem::path& file, const QImage& picture);
/// `color` gives the display colour of each pixel, counted from the lower left as in a texture.
void WritePicture(const std::filesystem::path& file, glm::ivec2 size,
                  const std::function<glm::vec3(glm::ivec2)>& color);

}  // namespace forge
