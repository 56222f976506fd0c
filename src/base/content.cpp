/*
 * Finds and reads the game's content files. Both folders are located from the running program, and
 * relative paths are looked up in the authored folder before the generated one.
 */
#include "base/content.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

namespace base {
namespace {

namespace fs = std::filesystem;

fs::path SharedFolder(std::string_view name)
{
    // A program at PREFIX/bin/NAME has its content in PREFIX/share/holeshot/content.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return fs::weakly_canonical(prefix / "share" / "holeshot" / name);
}

bool StaysInside(const fs::path& path)
{
    // An absolute path would replace the folder it is joined to. Only a whole ".." part is
    // refused, so "a..b" passes.
    return path.is_relative() && path.native().find('\0') == std::string::npos &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

const fs::path& ContentFolder()
{
    static const fs::path folder = SharedFolder("content");
    return folder;
}

const fs::path& GeneratedFolder()
{
    static const fs::path folder = SharedFolder("generated");
    return folder;
}

std::optional<fs::path> FindContent(std::string_view path)
{
    if (!StaysInside(path)) return std::nullopt;
    for (const fs::path* folder : {&ContentFolder(), &GeneratedFolder()}) {
        // With an error code, a failed lookup counts as not found instead of throwing.
        std::error_code ignored;
        if (fs::is_regular_file(*folder / path, ignored)) return *folder / path;
    }
    return std::nullopt;
}

std::string ReadContent(std::string_view path)
{
    const auto file = FindContent(path);
    auto text = file ? ReadFile(*file) : std::nullopt;
    if (!text) throw ContentError(fmt::format("missing asset: {}", path));
    return std::move(*text);
}

std::optional<std::string> ReadFile(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::string text;
    std::error_code sizeUnknown;
    // Only saves reallocations; the loop works without a known size.
    if (const auto size = fs::file_size(file, sizeUnknown); !sizeUnknown) text.reserve(size);
    // The last, short block sets the stream's fail state, so the loop goes by gcount instead.
    for (char block[1 << 14]; stream.read(block, sizeof block).gcount() > 0;) {
        text.append(block, static_cast<size_t>(stream.gcount()));
    }
    return text;
}

}  // namespace base
