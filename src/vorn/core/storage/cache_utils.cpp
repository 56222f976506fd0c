#include "vorn/core/storage/cache_utils.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "vorn/core/records/json/base64.h"
#include "vorn/core/storage/device_storage.h"

namespace vorn::CacheUtils {

std::string GetMd5Hash(std::string_view text)
{
    std::array<unsigned char, 16> digest{};
    EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool IsInCache(std::string_view key)
{
    return DeviceStorage::FileExists(GetMd5Hash(key));
}

void Save(std::string_view key, std::string_view bytes)
{
    DeviceStorage::WriteFile(GetMd5Hash(key), bytes);
}

std::optional<std::string> Get(std::string_view key)
{
    return DeviceStorage::ReadFile(GetMd5Hash(key));
}

std::string GetTexture(std::string_view key)
{
    const auto bytes = Get(key);
    return bytes ? "base64:" + EncodeBase64(*bytes) : "";
}

}  // namespace vorn::CacheUtils
