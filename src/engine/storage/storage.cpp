/*
 * Opens the data folder, locks it, and only then loads the save file and the preferences, sending
 * the write failures of both to one event. Live storages form a stack: the constructor puts the
 * new one on top and the destructor brings back the one beneath, which is why the order of
 * destruction matters.
 */
#include "engine/storage/storage.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

Storage* current = nullptr;

std::filesystem::path PathFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable becomes an empty path, which is not absolute.
    return value ? value : "";
}

}  // namespace

Storage::Storage() : outer(std::exchange(current, this)) {}

Storage::~Storage()
{
    current = outer;
}

base::Result<std::unique_ptr<Storage>> Storage::Open(const std::filesystem::path& folder,
                                                     Flush flush)
{
    const auto unusable = [&](std::string_view reason) {
        return base::Failure{
            fmt::format("Cannot use the data folder {}: {}", folder.string(), reason)};
    };

    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return unusable(error.message());
    }
    // The system releases this lock however the game ends, so none is ever left stale.
    FileHandle lock(folder, O_RDONLY | O_DIRECTORY);
    // `LOCK_NB` makes a held lock fail at once with EWOULDBLOCK; without it the game would hang
    // until the other one ends.
    if (!lock || ::flock(lock.Descriptor(), LOCK_EX | LOCK_NB) != 0) {
        return unusable(errno == EWOULDBLOCK
                            ? "another Holeshot is running on it; close it or use --data-dir"
                            : std::strerror(errno));
    }

    auto storage = std::make_unique<Storage>();
    storage->folder = folder;
    storage->lock = std::move(lock);
    // The storage is on the heap, so this pointer stays valid when the `unique_ptr` is returned
    // and moved.
    const auto report = [raw = storage.get()](std::error_code reason) { raw->writeFailed(reason); };
    // Loading may already move unreadable files aside, so it must not happen before the lock is
    // held.
    storage->save = SaveFile(folder / "save.json", flush);
    storage->save.OnWriteFailed(report);
    SaveFile preferences(folder / "preferences.json", flush);
    // Set before the move, since `Preferences` offers no way to reach its file afterwards.
    preferences.OnWriteFailed(report);
    storage->preferences = Preferences(std::move(preferences));
    return storage;
}

std::filesystem::path Storage::DefaultFolder()
{
    const std::filesystem::path data = PathFromEnvironment("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored as if it were unset.
    return (data.is_absolute() ? data : PathFromEnvironment("HOME") / ".local/share") / "holeshot";
}

Storage& Storage::Current()
{
    if (!current) {
        throw std::logic_error("No storage is open");
    }
    return *current;
}

}  // namespace engine
