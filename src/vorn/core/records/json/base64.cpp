/*
 * Turns bytes into Base64 text and back through libsodium, using one variant both ways so that
 * each function reads what the other writes.
 */
#include "vorn/core/records/json/base64.h"

#include <sodium.h>

namespace vorn {

std::string EncodeBase64(std::string_view bytes)
{
    // The library's length includes a terminating zero: 3 bytes need 5 here and leave 4
    // characters.
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(),
                      reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    text.pop_back();  // The terminator.
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text)
{
    if (text.empty()) return std::string();

    // Four characters carry at most three bytes, so 8 characters get room for 6; padding lowers
    // the real size, which sodium reports.
    std::string bytes(text.size() / 4 * 3, '\0');
    std::size_t size = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                          text.size(), nullptr, &size, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace vorn
