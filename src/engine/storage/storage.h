#pragma once

#include <filesystem>
#include <memory>

#include "base/event.h"
#include "base/result.h"
#include "engine/storage/durable_file.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_file.h"

namespace engine {

/// The player's data folder with its save file and preferences, locked against a second game.
/// The newest live storage is the current one; they must be destroyed in reverse order.
class Storage {
public:
    /// Starts empty and keeps everything in memory.
    Storage();
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    /// Creates the folder if need be. The error is a line for the player.
    static base::Result<std::unique_ptr<Storage>> Open(const std::filesystem::path& folder,
                                                       Flush flush = Flush::Wait);

    /// "holeshot" in the user's data folder, by the XDG rules.
    static std::filesystem::path DefaultFolder();

    static Storage& Current();

    /// Empty for a storage in memory.
    const std::filesystem::path& Folder() const { return folder; }
    SaveFile& Save() { return save; }
    Preferences& Prefs() { return preferences; }

    /// Raised with the reason whenever the save or the preferences cannot be written.
    base::Event<std::error_code> writeFailed;

private:
    std::filesystem::path folder;
    FileHandle lock;
    SaveFile save;
    Preferences preferences;
    Storage* outer;
};

inline SaveFile& LocalSave()
{
    return Storage::Current().Save();
}

inline Preferences& Prefs()
{
    return Storage::Current().Prefs();
}

}  // namespace engine
