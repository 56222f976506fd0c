/*
 * Loads the sections of a file into memory, answers reads from there and rewrites the whole file
 * on a change. Unreadable data is queued, then moved or copied to the "damaged" folder. Store
 * empties that queue before it replaces the file and gives up if it cannot, so the only copy of
 * unreadable data is not overwritten.
 */
#include "engine/storage/save_file.h"

#include <fmt/format.h>

#include <utility>

#include "base/log.h"

namespace engine {

namespace fs = std::filesystem;

SaveFile::SaveFile(fs::path file, Flush flushing) : path(std::move(file)), flush(flushing)
{
    bool unreadable = false;
    std::optional<Sections> loaded = LoadOrMoveAside(path, &unreadable);
    // Stays false when the sections come from the previous file, so the next write does not put
    // anything in that file's place.
    fileIsGood = loaded.has_value();
    if (!loaded) {
        loaded = LoadOrMoveAside(PreviousPath(), &unreadable);
    }
    // On a first start both files are absent, `unreadable` stays false and nothing counts as lost.
    lostData = unreadable && !loaded;
    sections = std::move(loaded).value_or(Sections{});
}

bool SaveFile::Read(std::string_view key, const Reader& read)
{
    const auto section = sections.find(key);
    if (section == sections.end()) {
        return false;
    }
    if (read(section->second)) {
        return true;
    }
    base::log::Warning("Section \"{}\" of {} is unreadable and is set aside", key, path.string());
    // This copies the text out of `sections`, so it must come before the section is overwritten or
    // erased below.
    SetAside(key);
    // The file on disk still holds the refused section; as the previous file it would displace the
    // state that recovery draws on.
    fileIsGood = false;

    // Only the refused section is taken from the older file; the others keep their newer state.
    Sections previous = LoadOrMoveAside(PreviousPath()).value_or(Sections{});
    const auto older = previous.find(key);
    if (older != previous.end() && read(older->second)) {
        // The recovered text is in memory only until the next write.
        section->second = std::move(older->second);
        return true;
    }
    sections.erase(section);
    lostData = true;
    return false;
}

bool SaveFile::Write(Sections changed)
{
    // `merge` adds only keys that `changed` lacks, so new values win: {a: 2} merged with {a: 1, b:
    // 3} gives {a: 2, b: 3}.
    changed.merge(sections);
    sections = std::move(changed);
    return Store();
}

bool SaveFile::Write(std::string_view key, std::string json)
{
    sections.insert_or_assign(std::string(key), std::move(json));
    return Store();
}

bool SaveFile::Erase(std::string_view key)
{
    // Erasing an absent key succeeds without touching the disk.
    return sections.erase(std::string(key)) == 0 || Store();
}

void SaveFile::SetAside(std::string_view key)
{
    const auto section = sections.find(key);
    if (path.empty() || section == sections.end()) {
        return;
    }
    damagedSections.push_back({fmt::format("{}.{}", path.stem().string(), key), section->second});
    SecureCasualties();
}

fs::path SaveFile::PreviousPath() const
{
    return path.empty() ? path : fs::path(path).replace_extension(".previous.json");
}

fs::path SaveFile::DamagedPath(std::string_view name, int number) const
{
    return path.parent_path() / "damaged" / fmt::format("{}.{}.json", name, number);
}

std::optional<Sections> SaveFile::LoadOrMoveAside(const fs::path& file, bool* unreadable)
{
    std::string text;
    const std::error_code error = ReadWholeFile(file, text);
    // An absent file is no damage, so it neither sets the flag nor queues anything.
    if (error == std::errc::no_such_file_or_directory) {
        return std::nullopt;
    }
    std::optional<Sections> loaded = error ? std::nullopt : SplitSections(text);
    if (!loaded) {
        if (unreadable) *unreadable = true;
        base::log::Warning("{} is unreadable and is set aside", file.string());
        damagedFiles.push_back(file);
        SecureCasualties();
    }
    return loaded;
}

std::error_code SaveFile::MoveAside(const fs::path& file) const
{
    std::error_code error;
    // Finding the file gone is the sign of success, after a rename or because it was gone already.
    // A taken number renames nothing and leads to the next one.
    for (int number = 1; fs::exists(file, error); ++number) {
        const fs::path target = DamagedPath(file.stem().string(), number);
        fs::create_directories(target.parent_path(), error);
        // A rename would silently replace an existing target. The second check of `error` keeps a
        // failed lookup from passing for a free name.
        if (!error && !fs::exists(target, error) && !error) {
            fs::rename(file, target, error);
        }
        if (error) {
            break;
        }
    }
    return error;
}

std::error_code SaveFile::CopyAside(const Casualty& casualty) const
{
    for (int number = 1;; ++number) {
        const fs::path target = DamagedPath(casualty.name, number);
        std::error_code error;
        fs::create_directories(target.parent_path(), error);
        // A failed lookup also ends the search here, and its error is returned. A taken number is
        // passed over only if its contents differ from these.
        if (error || !fs::exists(target, error)) {
            return error ? error : ReplaceFile(target, casualty.contents, flush);
        }
        // The same fault is met at every start until the file is next written.
        if (std::string kept; !ReadWholeFile(target, kept) && kept == casualty.contents) {
            return {};
        }
    }
}

std::error_code SaveFile::SecureCasualties()
{
    // An entry leaves the queue only once it is secured, so after a failure the next write tries
    // the rest again.
    for (; !damagedFiles.empty(); damagedFiles.pop_back()) {
        if (const std::error_code error = MoveAside(damagedFiles.back())) {
            return error;
        }
    }
    for (; !damagedSections.empty(); damagedSections.pop_back()) {
        if (const std::error_code error = CopyAside(damagedSections.back())) {
            return error;
        }
    }
    return {};
}

bool SaveFile::Store()
{
    if (path.empty()) {
        return true;
    }
    std::error_code error = SecureCasualties();
    if (!error) {
        error = ReplaceFile(path, JoinSections(sections), flush, fileIsGood ? PreviousPath() : "");
    }
    if (error) {
        base::log::Warning("Could not write {}: {}", path.string(), error.message());
        if (writeFailed) {
            writeFailed(error);
        }
        return false;
    }
    // The file now holds what is in memory, so the next write may keep it as the previous one.
    fileIsGood = true;
    return true;
}

}  // namespace engine
