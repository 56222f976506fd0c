/*
 * Packs a text into Base64 of a four-byte count and a gzip stream, and unpacks it again through
 * zlib. Compress writes the count and the stream into one buffer and encodes that. Decompress
 * undoes the steps in reverse, checks the count against the limits first, and leaves the stream to
 * Inflate. Failures of input come back as a Failure, while a zlib stream that cannot be set up
 * throws.
 */
#include "vorn/core/records/json/compressor.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

#include "vorn/core/records/json/base64.h"

namespace vorn::Compressor {
namespace {

constexpr std::size_t kCountBytes = 4;
constexpr std::size_t kLargestCount = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t kFirstBufferBytes = 4096;
// zlib takes a window size plus 16 to mean a gzip header and trailer instead of its own.
constexpr int kGzipFormat = 16;  ///< Added to the window's bits.
constexpr int kMinWindowBits = 9;
constexpr int kDefaultMemoryLevel = 8;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

void SetInput(z_stream& stream, std::string_view bytes)
{
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
}

// Output starts at the offset, so bytes before it, such as the count or text already inflated, are
// kept.
void SetOutput(z_stream& stream, std::string& buffer, std::size_t offset)
{
    stream.next_out = reinterpret_cast<Bytef*>(buffer.data() + offset);
    stream.avail_out = static_cast<uInt>(buffer.size() - offset);
}

std::size_t ReadCount(std::string_view block)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < kCountBytes; ++i) {
        // The cast to an unsigned byte stops sign extension: the bytes 2C 01 00 00 give 0x2C +
        // (0x01 << 8) = 300.
        count |= std::size_t{static_cast<std::uint8_t>(block[i])} << (8 * i);
    }
    return count;
}

// Expects a count no greater than maxBytes, which Decompress has checked.
base::Result<std::string> Inflate(std::string_view gzip, std::size_t count, std::size_t maxBytes)
{
    z_stream stream{};
    if (inflateInit2(&stream, MAX_WBITS + kGzipFormat) != Z_OK) throw std::bad_alloc();
    // Made only after the setup succeeded, so every return below releases zlib's state exactly
    // once.
    const StreamGuard guard(&stream, inflateEnd);
    SetInput(stream, gzip);

    // Output beyond the count is dropped, but the stream is run to its end, where its checksum is.
    std::string text;
    std::string excess(kFirstBufferBytes, '\0');
    int status = Z_OK;
    while (status == Z_OK) {
        // From here the excess buffer is overwritten on each round, so a stream that runs on costs
        // time but no more memory.
        if (stream.total_out >= count) {
            SetOutput(stream, excess, 0);
        } else if (stream.avail_out == 0) {
            // The buffer doubles only once it is full: a count of 10000 gives 4096, 8192 and then
            // 10000. The output pointer is set again each time because resizing can move the text.
            text.resize(std::min(count, std::max(kFirstBufferBytes, 2 * text.size())));
            SetOutput(stream, text, stream.total_out);
        }
        status = inflate(&stream, Z_NO_FLUSH);
        if (stream.total_out > maxBytes) return base::Failure{"too long"};
    }
    // A stream cut short ends up here too, since inflate reports a buffer error once it can make
    // no progress.
    if (status != Z_STREAM_END) return base::Failure{"damaged gzip data"};
    // Without this check the text could end in zero bytes that were never inflated.
    if (stream.total_out < count) return base::Failure{"shorter than its count"};
    return text;
}

}  // namespace

std::string Compress(std::string_view text)
{
    // Keeps the count within what Decompress accepts and the size within zlib's 32-bit input
    // counter.
    if (text.size() > kLargestCount) throw std::length_error("too long to pack");

    // Most texts are short, and clearing full-sized tables would take far longer than packing them.
    const int windowBits = std::clamp<int>(std::bit_width(text.size()), kMinWindowBits, MAX_WBITS);
    // The memory level falls with the window: 1000 bytes need 10 bits, which gives 8 - (15 - 10) =
    // 3, and the smallest window of 9 bits gives 2.
    const int memoryLevel = kDefaultMemoryLevel - (MAX_WBITS - windowBits);
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits + kGzipFormat,
                     memoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const StreamGuard guard(&stream, deflateEnd);

    std::string block(kCountBytes + deflateBound(&stream, text.size()), '\0');
    for (std::size_t i = 0; i < kCountBytes; ++i) {
        block[i] = static_cast<char>(text.size() >> (8 * i));
    }
    SetInput(stream, text);
    SetOutput(stream, block, kCountBytes);
    deflate(&stream, Z_FINISH);  // Always finishes, in a buffer sized by deflateBound.
    // total_out covers only the gzip stream, because the output began after the count.
    block.resize(kCountBytes + stream.total_out);
    return EncodeBase64(block);
}

base::Result<std::string> Decompress(std::string_view packed, std::size_t maxBytes)
{
    const auto block = DecodeBase64(packed);
    if (!block) return base::Failure{"not Base64"};
    if (block->size() < kCountBytes) return base::Failure{"too short to hold a count"};

    const std::size_t count = ReadCount(*block);
    // Refused before any output is allocated; the smaller of the two limits applies.
    if (count > std::min(maxBytes, kLargestCount)) return base::Failure{"count out of range"};

    const auto gzip = std::string_view(*block).substr(kCountBytes);
    // Some writers make no gzip stream at all for the empty text.
    if (count == 0 && gzip.empty()) return std::string();
    return Inflate(gzip, count, maxBytes);
}

}  // namespace vorn::Compressor
