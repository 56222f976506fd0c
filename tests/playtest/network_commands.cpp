// Commands that come between the game and its server. A fault lasts until the next restart at most.

#include "playtest/command.h"

namespace playtest {
namespace {

std::string PathPart(const Arguments& words)
{
    return words.Count() > 0 ? words.Text(0) : "";
}

const Command fail("network fail", "[PART_OF_PATH]", [](Play& play, const Arguments& words) {
    play.driver.Network().Fail(PathPart(words));
});

/// The next such request is answered with this body instead of reaching the server.
const Command answer("network answer", "PART_OF_PATH JSON", [](Play& play, const Arguments& words) {
    play.driver.Network().Answer(words.Text(0), words.Rest(1));
});

const Command hold("network hold", "[PART_OF_PATH]", [](Play& play, const Arguments& words) {
    play.driver.Network().Hold(PathPart(words));
});

const Command release("network release", "PART_OF_PATH", [](Play& play, const Arguments& words) {
    play.driver.Network().Release(words.Text(0));
});

/// Lets the newest held reply to these requests overtake the older ones.
const Command releaseNewest("network release newest", "[PART_OF_PATH]",
                            [](Play& play, const Arguments& words) {
                                const auto held = play.driver.Network().HeldPaths();
                                const std::string part = PathPart(words);
                                for (std::size_t place = held.size(); place-- > 0;) {
                                    if (held[place].find(part) == std::string::npos) continue;
                                    return play.driver.Network().ReleaseOne(place);
                                }
                                throw std::invalid_argument("no such reply is held");
                            });

const Command restore("network restore", "",
                      [](Play& play, const Arguments&) { play.driver.Network().Restore(); });

}  // namespace
}  // namespace playtest
