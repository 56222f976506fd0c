#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Downloaded images on the device, by image address or profile id.
namespace vorn::CacheUtils {

/// In lower-case hexadecimal; it names the key's file.
std::string GetMd5Hash(std::string_view text);

bool IsInCache(std::string_view key);
void Save(std::string_view key, std::string_view bytes);
std::optional<std::string> Get(std::string_view key);

/// The cached image in a form that any picture accepts as its source; empty when there is none.
std::string GetTexture(std::string_view key);

}  // namespace vorn::CacheUtils
