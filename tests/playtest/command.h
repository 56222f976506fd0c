#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/driver.h"

namespace playtest {

/// The words after a command's name.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words(std::move(words)) {}

    std::size_t Count() const { return words.size(); }
    const std::string& Text(std::size_t index) const;
    double Number(std::size_t index) const;
    /// The words from `first` on as one text, which is how targets are written.
    std::string Rest(std::size_t first = 0) const;

private:
    std::vector<std::string> words;
};

struct ScreenshotOptions {
    std::filesystem::path folder;  ///< Empty takes none.
    /// If there are any, each picture is taken at all of them, into sub-folders of these names.
    std::vector<std::string> sizes;
};

/// One run of the game within a journey.
struct Play {
    support::Driver& driver;
    std::map<std::string, std::string>& remembered;  ///< Survives restarts.
    ScreenshotOptions screenshots;
};

/// Adds a command to the journey language. Define one at namespace scope. A name may have several
/// words, and the longest name that fits a line wins. A command fails by throwing.
struct Command {
    Command(std::string name, std::string arguments, void (*run)(Play&, const Arguments&));

    std::string name;
    std::string arguments;  ///< For the list that --help prints.
    void (*run)(Play&, const Arguments&);
};

/// Runs one line, with each word "$name" replaced by what is remembered under that name.
void RunCommand(Play& play, std::vector<std::string> words);
std::string ListCommands();

}  // namespace playtest
