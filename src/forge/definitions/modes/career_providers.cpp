// Expands the career's teams and its story.

#include <algorithm>

#include "base/rounding.h"
#include "core/model/race_options.h"
#include "engine/scene/assets.h"
#include "forge/definitions/modes/mode_tables.h"
#include "forge/definitions/modes/paced_car.h"
#include "modes/model/career/career_opponent_names.h"
#include "modes/model/career/career_story.h"
#include "modes/model/career/career_team.h"

namespace forge {
namespace {

using modes::CareerOpponentNames;
using modes::CareerTeam;

// Which members of a team get the perfect launch mode. `lieutenants` covers the boss too, as
// ExpandOpponent gives it to everyone who is not a recruit.
NAMED_ENUM(ManualLaunch, nobody, boss, lieutenants);

/// What a member's rank is worth.
struct Rank {
    std::string_view status;
    int betsPaid = 0;  ///< 0 pays the usual one and a half.
    int premiumsPaid = 0;
};

// ExpandOpponent tells the ranks apart by address, so RankOf has to return these very objects and
// not copies.
constexpr Rank kRecruit{"Recruit"};
constexpr Rank kLieutenant{"Lieutenant", 3, 1};
constexpr Rank kBoss{"Boss", 8, 5};

/// A point of the career's curve.
struct Step {
    int race = 0;  ///< Counted through all teams.
    float pace = 0;
    float bet = 0;
    cars::CarType requiredClass{};
};

// Adds the sizes of all earlier teams to the opponent's index. If teams 0 and 1 have five members
// each, opponent 3 of team 2 is race 13.
int RaceNumber(int team, int opponent)
{
    return team == 0
               ? opponent
               : RaceNumber(team - 1, CareerOpponentNames::OpponentCount(team - 1) + opponent);
}

// The rows must be in the order of their races, because StepAt searches the curve by halves. They
// need not name every race.
std::vector<Step> ReadCurve()
{
    std::vector<Step> curve;
    for (const base::TableRow& row : LoadModeTable("career")) {
        curve.push_back({RaceNumber(row.Get<int>("team"), row.Get<int>("opponent")),
                         row.Get<float>("pace"), row.Get<float>("bet"),
                         row.Get<cars::CarType>("class")});
    }
    return curve;
}

// Pace and bet run in a straight line between the steps on either side, while the class holds
// until the next step. With paces of 14 at race 10 and 12 at race 20, race 15 gets 13. The curve
// has to start at race 0, so that every race has a step at or before it.
Step StepAt(const std::vector<Step>& curve, int race)
{
    const auto next = std::ranges::upper_bound(curve, race, {}, &Step::race);
    const Step& last = *std::prev(next);
    // Past the last step the curve stays flat.
    if (next == curve.end()) return last;
    const float share =
        static_cast<float>(race - last.race) / static_cast<float>(next->race - last.race);
    return {race, Range{last.pace, next->pace}.At(share), Range{last.bet, next->bet}.At(share),
            last.requiredClass};
}

/// To two figures, as a person would name a stake.
int RoundBet(float bet)
{
    // The logarithm gives the number of digits less one, so 1234 is rounded at -2 decimals to
    // 1200, and 47 stays 47. The bet must be above 0.
    return base::RoundToInt(base::RoundToDecimals(bet, 1 - static_cast<int>(std::log10(bet))));
}

/// Recruits share the team's nickname; the others go by their own names.
const Rank& RankOf(int team, int index)
{
    const auto& names = CareerOpponentNames::names[team];
    // The last name is the boss's, and this is settled before repeated names are counted.
    if (index + 1 == std::ssize(names)) return kBoss;
    return std::ranges::count(names, names[index]) > 1 ? kRecruit : kLieutenant;
}

// Fills in one member from the team's row and the step of the curve. A step's bet of 1234 becomes
// 1200, which makes the coin reward 3600 for a lieutenant, 9600 for the boss and 0 for a recruit.
CareerTeam::Helper ExpandOpponent(const base::TableRow& row, int team, int index, const Step& step)
{
    const Rank& rank = RankOf(team, index);
    const bool isBoss = &rank == &kBoss;
    const bool isNamed = &rank != &kRecruit;
    const auto models = row.Get<std::vector<cars::CarName>>("cars");
    const auto lengths = row.Get<std::vector<int>>("lengths");
    // The boss races the first length, and the others take the lengths in turn: with two of them,
    // index 3 gets the second. The number is cast as it is, so the cell must hold values of
    // RaceLength.
    const auto length = static_cast<core::RaceLength>(lengths[isBoss ? 0 : index % lengths.size()]);
    const auto manual = row.Get<ManualLaunch>("manualLaunch");
    const int bet = RoundBet(step.bet);
    return {
        .bet = bet,
        .customReward = isNamed,
        .coinsReward = bet * rank.betsPaid,
        .braskCoinsReward = row.Get<int>("premium") * rank.premiumsPaid,
        .requiredClass = step.requiredClass,
        .perfectLaunchMode =
            manual == ManualLaunch::boss ? isBoss : manual == ManualLaunch::lieutenants && isNamed,
        .opponentSprite = fmt::format("Opponents/{}/{}", team, index),
        .raceLength = length,
        .status = std::string(rank.status),
        .opponentValues = PrepareOpponent(
            {.name = std::string(CareerOpponentNames::names[team][index]),
             .model = isBoss ? row.Get<cars::CarName>("bossCar") : models[index % models.size()],
             .pace = step.pace,
             .length = length})};
}

// A team's number is its row's place in the table. It also selects the names, the logo, the
// sprites and the races on the curve, so moving a row changes all of these.
std::vector<CareerTeam> ProvideTeams(std::string_view)
{
    const std::vector<Step> curve = ReadCurve();
    std::vector<CareerTeam> teams;
    for (const base::TableRow& row : LoadModeTable("teams")) {
        const int number = static_cast<int>(teams.size());
        CareerTeam team{.description = row.Text("description"),
                        .teamNameInDescription = row.Text("name"),
                        .teamLogo = fmt::format("TeamLogo/{}", number),
                        .topCornerColor = row.Get<base::Color>("colour"),
                        .gradientColor = row.Get<base::Color>("light")};
        for (int index = 0; index < CareerOpponentNames::OpponentCount(number); ++index) {
            team.opponents.push_back(
                ExpandOpponent(row, number, index, StepAt(curve, RaceNumber(number, index))));
        }
        teams.push_back(std::move(team));
    }
    return teams;
}

modes::CareerStory ProvideStory(std::string_view)
{
    modes::CareerStory story;
    // The chapters come first, because the lines of the story are attached to them by index,
    // counted from 0.
    for (const base::TableRow& row : LoadModeTable("chapters")) {
        story.chapters.push_back({.chapterName = row.Text("name"),
                                  .backdrop = row.Text("backdrop"),
                                  .careerTeamShowOnFinish = row.Get<int>("team"),
                                  .teamTrigger = row.Get<int>("team"),
                                  .opponentTrigger = row.Get<int>("opponent")});
    }
    for (const base::TableRow& row : LoadModeTable("story")) {
        const int last = static_cast<int>(story.chapters.size()) - 1;
        // The range check rejects a line whose chapter does not exist. Lines of one chapter keep
        // the table's order.
        story.chapters[row.GetInRange("chapter", 0, last)].chapterTextDatas.push_back(
            {row.Text("speaker"), row.Text("text"), row.Text("picture")});
    }
    return story;
}

// Each ties an asset's name to the function that builds it; the functions ignore their argument.
const engine::AssetProvider<std::vector<CareerTeam>> kTeams("CareerTeams", ProvideTeams);
const engine::AssetProvider<modes::CareerStory> kStory("CareerStory", ProvideStory);

}  // namespace
}  // namespace forge
