/*
 * Reads whole files and replaces files by way of a draft, so the target is not touched until the
 * new contents are completely written. ReplaceFile writes the draft, optionally moves the old file
 * aside, and renames the draft into place. System call failures come back as error codes, and
 * FileHandle closes its descriptor on every return path.
 */
#include "engine/storage/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace engine {
namespace {

// Call this straight after the failure. In a return statement it reads errno before local handles
// are closed, which could change it.
std::error_code LastError()
{
    return {errno, std::generic_category()};
}

std::error_code WriteNewFile(const std::filesystem::path& path, std::string_view contents,
                             Flush flush)
{
    const FileHandle file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file) {
        return LastError();
    }
    while (!contents.empty()) {
        const ssize_t written = ::write(file.Descriptor(), contents.data(), contents.size());
        if (written >= 0) {
            // write() may accept only part: if it takes 4 of 10 bytes, the loop goes on with the
            // other 6.
            contents.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    // Flushed before the caller renames the draft, or the new name could reach the disk ahead of
    // the data.
    if (flush == Flush::Wait && ::fsync(file.Descriptor()) != 0) {
        return LastError();
    }
    return {};
}

/// Makes the renames inside a folder survive a power cut, where the file system can.
void FlushFolder(const std::filesystem::path& folder)
{
    if (const FileHandle handle(folder, O_RDONLY | O_DIRECTORY); handle) {
        ::fsync(handle.Descriptor());
    }
}

}  // namespace

std::error_code ReadWholeFile(const std::filesystem::path& path, std::string& contents)
{
    // O_NONBLOCK keeps open() from waiting on a pipe without a writer; the S_ISREG test then
    // rejects it.
    const FileHandle file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file || ::fstat(file.Descriptor(), &status) != 0) {
        return LastError();
    }
    if (!S_ISREG(status.st_mode)) {
        return std::make_error_code(std::errc::invalid_argument);
    }
    contents.resize(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    while (filled < contents.size()) {
        const ssize_t count =
            ::read(file.Descriptor(), &contents[filled], contents.size() - filled);
        if (count > 0) {
            filled += static_cast<std::size_t>(count);
        } else if (count == 0) {
            // The file became shorter after fstat. Cutting the buffer to what was read also ends
            // the loop.
            contents.resize(filled);
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    return {};
}

std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view contents,
                            Flush flush, const std::filesystem::path& keepOldAs)
{
    std::filesystem::path draft = path;
    // The draft lies in the same folder because rename() cannot cross file systems.
    draft += ".new";

    std::error_code error = WriteNewFile(draft, contents, flush);
    // A missing old file is not an error, so a first save skips this step.
    if (!error && !keepOldAs.empty() && std::filesystem::exists(path, error)) {
        std::filesystem::rename(path, keepOldAs, error);
    }
    if (!error) {
        std::filesystem::rename(draft, path, error);
    }
    if (error) {
        ::unlink(draft.c_str());
    } else if (flush == Flush::Wait) {
        FlushFolder(path.parent_path());
    }
    return error;
}

// O_CLOEXEC keeps the descriptor from programs started later, and a newly created file is
// accessible to its owner only.
FileHandle::FileHandle(const std::filesystem::path& path, int openFlags)
    : descriptor(::open(path.c_str(), openFlags | O_CLOEXEC, S_IRUSR | S_IWUSR))
{
}

FileHandle::FileHandle(FileHandle&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1))
{
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept
{
    // The descriptor held before goes to `other`, whose destructor closes it.
    std::swap(descriptor, other.descriptor);
    return *this;
}

FileHandle::~FileHandle()
{
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

}  // namespace engine
