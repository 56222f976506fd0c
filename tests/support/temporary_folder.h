/*
 * Ties a uniquely named folder under the system's temporary path to the life of one object that
 * cannot be copied.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace support {

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        // mkdtemp writes the unique name over the X's, so it needs a string that can be changed.
        std::string name = std::filesystem::temp_directory_path() / "holeshot-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot create " + name);
        path = name;
    }

    ~TemporaryFolder()
    {
        // A destructor must not throw, so a failed removal is dropped.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace support
