/*
 * Reads a journey into lines of words, each with the place it came from, and puts the lines of an
 * included file where the include stood.
 */
#include "playtest/script.h"

#include <iomanip>
#include <sstream>

#include <fmt/format.h>

#include "base/content.h"
#include "base/text.h"

namespace playtest {
namespace {

// Quotes group words and are dropped: `expect text "Good luck"` gives three words.
std::vector<std::string> SplitWords(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> std::quoted(word);) {
        words.push_back(word);
    }
    return words;
}

}  // namespace

std::vector<Line> ReadScript(const std::filesystem::path& file)
{
    const auto script = base::ReadFile(file);
    if (!script) throw std::runtime_error("cannot read " + file.string());

    std::vector<Line> lines;
    int number = 0;
    for (const std::string& raw : base::Split(*script, '\n')) {
        const std::string text(base::Trim(raw));
        // The number rises before blank lines and comments are skipped, so places match the lines
        // of the file.
        Line line{fmt::format("{}:{}", file.string(), ++number), text, SplitWords(text)};
        if (line.words.empty() || text.starts_with('#')) continue;
        if (line.words.size() == 2 && line.words[0] == "include") {
            // The path is relative to the including file, and includes may nest.
            std::ranges::move(ReadScript(file.parent_path() / line.words[1]), back_inserter(lines));
        } else {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

}  // namespace playtest
