#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// Whether a write waits for the disk. Only measurements should skip the wait.
enum class Flush { Wait, Skip };

/// Reads the whole of a regular file into `contents`.
std::error_code ReadWholeFile(const std::filesystem::path& path, std::string& contents);

/// Replaces a file so that a crash at any moment leaves either the old contents or the new.
/// With a `keepOldAs` path the old file moves there; it is then the only one for an instant.
std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view contents,
                            Flush flush = Flush::Wait, const std::filesystem::path& keepOldAs = {});

/// An open file descriptor, closed with this object.
class FileHandle {
public:
    FileHandle() = default;
    FileHandle(const std::filesystem::path& path, int openFlags);
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    ~FileHandle();

    explicit operator bool() const { return descriptor >= 0; }
    int Descriptor() const { return descriptor; }

private:
    int descriptor = -1;
};

}  // namespace engine
