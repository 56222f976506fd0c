/*
 * Plays whole simulated careers and prints what they took. One benchmark follows a single good
 * player and reports each beaten team before the totals; the other prints only totals, for each
 * kind of player with several seeds. Both go through ReportTotals, whose prefix keeps the lines of
 * different runs apart.
 */
#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "../bench.h"
#include "career_player.h"

namespace bench {
namespace {

constexpr float kGoodSkill = 0.85f;
constexpr float kWeakSkill = 0.6f;
constexpr int kSeeds = 3;

constexpr std::pair<std::string_view, Habits> kPlayers[] = {
    {"good", {.skill = kGoodSkill}},
    {"weak", {.skill = kWeakSkill, .shopsBlindly = true}},
    {"keen", {.skill = kGoodSkill, .playsEveryMode = true}},
    {"broke", {.skill = kWeakSkill, .goesBroke = true}}};

// Sums over beaten teams only, so the races and days spent on a team that was never beaten show up
// nowhere but in a lower teams_beaten.
void ReportTotals(std::string_view prefix, const CareerRecord& career)
{
    TeamRecord total;
    for (const TeamRecord& team : career.teams) {
        total.races += team.races;
        total.careerLosses += team.careerLosses;
        total.days += team.days;
        // Walls are not added up: a career win ends a wall, so none reaches across two teams.
        total.longestWall = std::max(total.longestWall, team.longestWall);
    }
    const auto report = [&](std::string_view name, double value, std::string_view unit) {
        Report(fmt::format("{}{}", prefix, name), value, unit);
    };
    report("races", total.races, "races");
    report("career_losses", total.careerLosses, "races");
    report("days", std::round(total.days), "days");
    report("longest_wall", total.longestWall, "races");
    report("blueprint_cars", career.blueprintCars, "cars");
    report("highest_balance", std::round(career.highestBalance / 1000), "thousand");
    report("teams_beaten", static_cast<double>(career.teams.size()), "teams");
}

void MeasureCareer()
{
    const CareerRecord career = PlayCareer({.skill = kGoodSkill}, 1);
    for (int number = 1; const TeamRecord& team : career.teams) {
        Report(fmt::format("team_{}_races", number), team.races, "races");
        Report(fmt::format("team_{}_days", number), std::round(team.days * 10) / 10, "days");
        // The number goes up only here, in the last of the three lines, so that all three name the
        // same team.
        Report(fmt::format("team_{}_wall", number++), team.longestWall, "races");
    }
    ReportTotals("", career);
}

void MeasureEconomy()
{
    for (const auto& [name, habits] : kPlayers) {
        // Seeds 1 to 3 give names such as "good_1_races" and "good_2_races".
        for (int seed = 1; seed <= kSeeds; ++seed)
            ReportTotals(fmt::format("{}_{}_", name, seed), PlayCareer(habits, seed));
    }
}

const Registration kCareer("career", "a good driver's way through the career", MeasureCareer);
const Registration kEconomy("economy", "the career for several players and seeds", MeasureEconomy);

}  // namespace
}  // namespace bench
