/*
 * Finds and runs the command that a journey line names. Commands enter themselves in a shared map
 * as they are constructed; RunCommand fills in remembered words, looks the name up and passes the
 * remaining words on as Arguments, whose accessors throw when a word is missing or is no number.
 */
#include "playtest/command.h"

#include "base/text.h"

namespace playtest {
namespace {

std::map<std::string, const Command*>& Commands()
{
    // Commands in other files register during static initialisation, whose order across files is
    // not fixed, so the map is made on first use.
    static std::map<std::string, const Command*> commands;
    return commands;
}

}  // namespace

const std::string& Arguments::Text(std::size_t index) const
{
    if (index >= words.size()) throw std::invalid_argument("the command needs more words");
    return words[index];
}

double Arguments::Number(std::size_t index) const
{
    const auto number = base::ParseNumber<double>(Text(index));
    if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not a number", Text(index)));
    return *number;
}

std::string Arguments::Rest(std::size_t first) const
{
    std::string rest = Text(first);
    for (std::size_t i = first + 1; i < words.size(); ++i) {
        rest += ' ' + words[i];
    }
    return rest;
}

Command::Command(std::string name, std::string arguments, void (*run)(Play&, const Arguments&))
    : name(std::move(name)), arguments(std::move(arguments)), run(run)
{
    // The parameter has been moved from, hence the member. The map keeps a bare pointer, so a
    // command must outlive every lookup.
    Commands()[this->name] = this;
}

void RunCommand(Play& play, std::vector<std::string> words)
{
    for (std::string& word : words) {
        if (!word.starts_with('$')) continue;
        const auto value = play.remembered.find(word.substr(1));
        if (value != play.remembered.end()) word = value->second;
    }
    // Tries all words first and drops one from the end each time, so "tap if shown X" finds "tap
    // if shown" before "tap".
    for (auto end = words.end(); end != words.begin(); --end) {
        const auto found = Commands().find(fmt::to_string(fmt::join(words.begin(), end, " ")));
        if (found == Commands().end()) continue;
        return found->second->run(play, Arguments({end, words.end()}));
    }
    throw std::invalid_argument("unknown command");
}

std::string ListCommands()
{
    std::string list;
    for (const auto& [name, command] : Commands()) {
        list += fmt::format("  {} {}\n", name, command->arguments);
    }
    return list;
}

}  // namespace playtest
