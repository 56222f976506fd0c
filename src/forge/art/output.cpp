/*
 * Turns bytes, images or a per-pixel colour function into files, and reports a failed write by
 * throwing. The colour function fills a QImage that then goes through the other WritePicture.
 */
#include "forge/art/output.h"

#include <fstream>
#include <stdexcept>

#include <QImage>
#include <glm/common.hpp>

namespace forge {

void WriteBytes(const std::filesystem::path& file, std::string_view bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings out errors that buffering would otherwise hold back until the
    // destructor, which reports nothing.
    if (!stream.write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + file.string());
}

void WritePicture(const std::filesystem::path& file, const QImage& picture)
{
    // For a PNG the figure trades size for speed instead.
    const int quality = file.extension() == ".jpg" ? 96 : 80;
    std::filesystem::create_directories(file.parent_path());
    if (!picture.save(QString::fromStdString(file), nullptr, quality))
        throw std::runtime_error("cannot write " + file.string());
}

void WritePicture(const std::filesystem::path& file, glm::ivec2 size,
                  const std::function<glm::vec3(glm::ivec2)>& color)
{
    QImage picture(size.x, size.y, QImage::Format_RGB32);
    for (int y = 0; y < size.y; ++y) {
        // QImage counts rows from the top, so y = 0 goes to the last one.
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(size.y - 1 - y));
        for (int x = 0; x < size.x; ++x) {
            // Adding a half rounds to the nearest: 0.5 becomes 127.5, then 128.
            const glm::ivec3 bytes = glm::clamp(color({x, y}), 0.f, 1.f) * 255.f + 0.5f;
            row[x] = qRgb(bytes.r, bytes.g, bytes.b);
        }
    }
    WritePicture(file, picture);
}

}  // namespace forge
