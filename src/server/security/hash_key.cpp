#include "server/security/hash_key.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include <fmt/format.h>
#include <sodium.h>

#include "base/content.h"
#include "base/log.h"
#include "base/text.h"
#include "server/security/secrets.h"

namespace server {
namespace {

constexpr std::size_t kKeyBytes = crypto_generichash_KEYBYTES;

std::runtime_error KeyFileError(const std::filesystem::path& file, std::string_view problem)
{
    return std::runtime_error(fmt::format("the hash key {}: {}", file.string(), problem));
}

std::string ReadKey(const std::filesystem::path& file)
{
    const auto text = base::ReadFile(file);
    if (!text) throw KeyFileError(file, "cannot be read");
    const std::string_view hex = base::Trim(*text);
    std::string key(kKeyBytes, '\0');
    std::size_t length = 0;
    const bool isKey = hex.size() == 2 * kKeyBytes &&
                       sodium_hex2bin(reinterpret_cast<unsigned char*>(key.data()), key.size(),
                                      hex.data(), hex.size(), nullptr, &length, nullptr) == 0 &&
                       length == kKeyBytes;
    if (!isKey)
        throw KeyFileError(file, fmt::format("is not {} hexadecimal digits", 2 * kKeyBytes));
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::perms shared =
        fs::status(file, error).permissions() & (fs::perms::group_read | fs::perms::group_write |
                                                 fs::perms::others_read | fs::perms::others_write);
    if (!error && shared != fs::perms::none)
        throw KeyFileError(file, fmt::format("can be read or written by others than its owner; "
                                             "make it its owner's only: chmod 600 {}",
                                             file.string()));
    return key;
}

/// False when another process made it first. The file appears whole or not at all, so that one
/// that starts at the same time never reads half a key.
bool MakeKeyFile(const std::filesystem::path& file, std::string_view key)
{
    const std::filesystem::path draft = fmt::format("{}.{}.new", file.string(), getpid());
    // Whatever is in the draft's place, such as one that a process of the same number left or a
    // link, goes and is never followed; one that appears there after that stops this.
    unlink(draft.c_str());
    const int descriptor =
        open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) throw KeyFileError(file, "cannot be made");
    std::string text(2 * key.size() + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), reinterpret_cast<const unsigned char*>(key.data()),
                   key.size());
    text.back() = '\n';
    const bool isWritten =
        write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
        fsync(descriptor) == 0;
    close(descriptor);
    const bool isMade = isWritten && link(draft.c_str(), file.c_str()) == 0;
    const int linkError = errno;
    std::filesystem::remove(draft);
    if (!isMade && !(isWritten && linkError == EEXIST))
        throw KeyFileError(file, "cannot be written");
    return isMade;
}

}  // namespace

std::string KeptHashKey(const std::filesystem::path& file)
{
    if (!std::filesystem::exists(file)) {
        const std::string key = NewHashKey();
        if (MakeKeyFile(file, key)) {
            base::log::Info("made the hash key file {}", file.string());
            return key;
        }
    }
    return ReadKey(file);
}

}  // namespace server
