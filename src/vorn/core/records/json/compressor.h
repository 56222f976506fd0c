#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/result.h"

/// The packed form of a text: Base64 of its byte count (32 bits, little-endian) followed by its
/// gzip stream.
namespace vorn::Compressor {

/// Room for a cloud save many times over.
inline constexpr std::size_t kMaxUnpackedBytes = 64 << 20;

std::string Compress(std::string_view text);

/// Fails on damaged or short data, and on a text longer than `maxBytes`. Memory grows with the
/// real output, never with what the count claims. Output beyond the count is ignored.
base::Result<std::string> Decompress(std::string_view packed,
                                     std::size_t maxBytes = kMaxUnpackedBytes);

}  // namespace vorn::Compressor
