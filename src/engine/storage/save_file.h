#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/durable_file.h"
#include "engine/storage/sections.h"

namespace engine {

/// JSON sections by key in one file, which every write replaces atomically.
///
/// Beside "save.json" lies "save.previous.json", the good state before the last write. Whatever
/// cannot be read is put in the folder "damaged" and gives way to the previous state.
class SaveFile {
public:
    /// Takes the JSON of a section; false if it is unreadable.
    using Reader = std::function<bool(std::string_view json)>;

    /// Keeps its sections in memory only.
    SaveFile() = default;
    explicit SaveFile(std::filesystem::path path, Flush flush = Flush::Wait);

    bool Has(std::string_view key) const { return sections.contains(key); }

    /// Hands the section to `read`; if that refuses it, the previous file's. False if there is no
    /// readable section of that key.
    bool Read(std::string_view key, const Reader& read);

    /// Stores all the given sections or, on the disk, none. After a failure they are still read
    /// back, and go out with the next write that succeeds.
    bool Write(Sections changed);
    bool Write(std::string_view key, std::string json);
    bool Erase(std::string_view key);

    /// Keeps a copy of a section, as it stands, in the folder "damaged".
    void SetAside(std::string_view key);

    /// Whether something stored could be read from neither this file nor the previous one, and so
    /// is lost to the game; it is kept in "damaged".
    bool LostData() const { return lostData; }

    /// Called with the reason when a write fails.
    void OnWriteFailed(std::function<void(std::error_code)> report)
    {
        writeFailed = std::move(report);
    }

private:
    /// Unreadable data that must be safe before the file may be replaced.
    struct Casualty {
        std::string name;
        std::string contents;
    };

    std::filesystem::path PreviousPath() const;
    std::filesystem::path DamagedPath(std::string_view name, int number) const;
    /// Nothing if the file is absent or, and then `unreadable` is set, cannot be read.
    std::optional<Sections> LoadOrMoveAside(const std::filesystem::path& file,
                                            bool* unreadable = nullptr);
    std::error_code MoveAside(const std::filesystem::path& file) const;
    std::error_code CopyAside(const Casualty& casualty) const;
    std::error_code SecureCasualties();
    bool Store();

    std::filesystem::path path;
    Flush flush = Flush::Wait;
    Sections sections;
    std::vector<Casualty> damagedSections;
    std::vector<std::filesystem::path> damagedFiles;
    bool fileIsGood = false;  ///< The file on disk deserves to become the previous one.
    bool lostData = false;
    std::function<void(std::error_code)> writeFailed;
};

}  // namespace engine
