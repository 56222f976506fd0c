/*
 * Builds the career's lists of driver names from compact rosters and measures progress against
 * their lengths. ExpandRosters fills `names` once during static initialisation, and OpponentCount
 * reads the list sizes from it. CareerData::UpdateData uses those sizes to decide when a team is
 * beaten, so changing a roster's size also changes the career's course and its percentage.
 */
#include "modes/model/career/career_opponent_names.h"

#include <utility>

#include "core/player/player_manager.h"
#include "modes/model/career/career_data.h"

namespace modes {
namespace {

/// Ten members go by their own names and stand at even steps, the last at the end of the list.
struct Roster {
    // Must be a multiple of ten: the step is a whole-number division, so 25 would yield a list of
    // only 20.
    std::size_t size;
    std::string_view nickname;
    std::array<std::string_view, 10> members;
};

constexpr Roster kRosters[CareerOpponentNames::kTeamCount] = {
    {20,
     "Chofer",
     {"Vargas", "Carlos", "El Cruz", "El diego", "Valena", "Trueno", "Manuel", "Ramiro", "Ernesto",
      "El Javier"}},
    {20,
     "Eagle",
     {"Ava", "Mitchell", "Campbell", "Harper", "Wilson", "Recon", "Davis", "Octane", "Riley",
      "Johnson"}},
    {20,
     "Captain",
     {"Adams", "Williams", "Aaliyah", "Xavier", "Jasmine", "Thomas", "Davis", "Marcus", "Tyrell",
      "Malik"}},
    {20,
     "Dasher",
     {"Abigail", "Amelia", "Ava V.", "Emma", "Harper", "Imala", "Isabella", "Mia", "Olivia",
      "Sophia"}},
    {20,
     "Rusty",
     {"Austin", "Cassidy", "Cody", "Colton", "Dallas", "Jesse", "Marshall", "Travis", "Tucker",
      "Wyatt"}},
    {20,
     "Ace",
     {"Sanchez", "Benjamin", "Dominic", "Isabella", "Elijah", "Harrison", "Julian", "Moore",
      "Wheels", "Reynolds"}},
    {20,
     "Falcon",
     {"Nova", "Jaxon", "Zephyr", "Jinx", "Blade", "Raine", "Max", "Axel", "Orion", "Ren"}},
    {50,
     "El Tigre",
     {"Moretti", "Marco", "Antonio", "Giovanni", "Anthony", "Matteo", "Enzo", "Lorenzo", "Vincent",
      "Roberto"}},
    {50,
     "Samurai",
     {"Shinji", "Masato", "Kaito", "Haruki", "Hiroshi", "Takashi", "Kenji", "Kazuki", "Ryuji",
      "Tatsuya"}},
    {60,
     "Phantom",
     {"Nova", "Rariva", "Cipher", "Aurora", "Vega", "Phoenix", "Orion", "Eclipse", "Atlas",
      "Shadow"}},
};

CareerOpponentNames::NameLists ExpandRosters()
{
    CareerOpponentNames::NameLists lists;
    for (std::size_t team = 0; team < lists.size(); ++team) {
        const Roster& roster = kRosters[team];
        for (const std::string_view member : roster.members) {
            const std::size_t step = roster.size / roster.members.size();
            // Nicknames fill the places before each member. A size of 20 gives a step of 2, so one
            // nickname and then the member; 60 gives a step of 6, so five nicknames first.
            lists[team].insert(lists[team].end(), step - 1, roster.nickname);
            lists[team].push_back(member);
        }
    }
    // Vargas opens the career: he is the rival of the tutorial's second race.
    std::swap(lists[0][0], lists[0][1]);
    return lists;
}

}  // namespace

// The views point at string literals, so they stay valid for the whole run.
const CareerOpponentNames::NameLists CareerOpponentNames::names = ExpandRosters();

int CareerOpponentNames::OpponentCount(int team)
{
    return static_cast<int>(names.at(static_cast<std::size_t>(team)).size());
}

int CareerOpponentNames::GetCareerPercentage()
{
    const CareerData& career = core::Player().GetCareerData();
    int total = 0;
    // Starts with the wins over the current team, to which the loop adds the full size of each
    // earlier team.
    int beaten = career.currentOpponent;
    for (int team = 0; team < kTeamCount; ++team) {
        total += OpponentCount(team);
        beaten += team < career.currentTeam ? OpponentCount(team) : 0;
    }
    // The sizes add up to 300. At team 2, opponent 10, that is 20 + 20 + 10 = 50 beaten, and 16.67
    // is cut to 16. A finished career stands at 240 + 60 and gives 100.
    return static_cast<int>(static_cast<float>(beaten) / static_cast<float>(total) * 100);
}

}  // namespace modes
