#include "vorn/core/records/common/guid.h"

#include <array>
#include <cstdint>

#include <fmt/format.h>
#include <sodium.h>

namespace vorn {

std::string NewGuid()
{
    [[maybe_unused]] static const int initialised = sodium_init();
    std::array<std::uint8_t, 16> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;

    std::string text = fmt::format("{:02x}", fmt::join(bytes, ""));
    for (const std::size_t place : {8, 13, 18, 23}) {
        text.insert(place, 1, '-');
    }
    return text;
}

}  // namespace vorn
