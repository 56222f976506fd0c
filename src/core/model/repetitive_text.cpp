/*
 * Supplies the table of rank titles and turns the time since someone was last online into a short
 * label. The table is constant data read by index, from "Newbie" at 0 to "Ostravel" at 149, so
 * moving a title changes the rank it belongs to. Some titles occur twice, "Torque Titan" among
 * them, so a title does not identify a rank. The label depends on nothing but the span passed in:
 * it is counted in days, hours and minutes, and the first count to reach one is printed.
 */
#include "core/model/repetitive_text.h"

#include <fmt/format.h>

namespace core {

// clang-format off
const std::array<std::string_view, 150> RepetitiveText::RANK_NAMES = {
    "Newbie", "Aspiring Driver", "Sunday Racer", "Greenhorn",
    "Learner", "Novice", "Apprentice", "Go-Karter",
    "Rookie Racer", "Fledgling", "Fast Learner", "Pace Setter",
    "Hotshot", "Freewheeler", "Speed Seeker", "Grid Newcomer",
    "Track Trainee", "Hot Pursuit", "Gear Grinder", "Pace Pioneer",
    "Quick Shift", "Turbo Tenderfoot", "Drag Dreamer", "Track Breaker",
    "Street Strider", "Throttle Thespian", "Burnout Baron", "Gear Head",
    "Clutch Kicker", "Rapid Racer", "Speedway Squire", "Race Runner",
    "Drag Dervish", "Nitrous Novice", "Speed Squire", "Checkered Champion",
    "Burning Rubber", "Asphalt Artist", "Rubber Ripper", "Sprint Squire",
    "Speed Stalker", "Overdrive Operator", "Throttle Thruster", "Acceleration Ace",
    "Track Tracer", "Circuit Cyclone", "Fastlane Frequent", "Turbo Tamer",
    "Overlap Operator", "Drag Dynamo", "Lightning Lancer", "Thrill Tracker",
    "Pitlane Prodigy", "Ignition Idol", "Track Tactician", "Revhead Racer",
    "Gearbox Guru", "Fastlane Fanatic", "Speedway Specialist", "Aero Ace",
    "Downforce Dynamo", "Paddock Pro", "Turbine Titan", "Rubber Reaper",
    "Circuit Conqueror", "Skidmark Sovereign", "Speed Sentinel", "Track Terminator",
    "Heatseeker Hero", "Wind Warrior", "Revline Ruler", "Accelerator Ace",
    "Speed Specter", "Torque Titan", "Velocity Vanquisher", "Grand Prix Gladiator",
    "Aero Aristocrat", "Nitro Noble", "Burnout Baron", "Rubber Ruler",
    "Tachometer Tyrant", "Torque Tornado", "Nitro Knight", "Boosted Baron",
    "Oversteer Overlord", "Laptime Legend", "Drag Deity", "Octane Oracle",
    "Turbocharged Titan", "Velocity Virtuoso", "Speed Savant", "Gearbox Genius",
    "Throttle Theorist", "Race Regent", "Checkered Czar", "Burnout Benefactor",
    "Pitstop Patriarch", "Grid Guardian", "Skidmark Sage", "Overdrive Overlord",
    "Ignition Icon", "Turbo Tycoon", "Nitro Navigator", "Clutch Brask",
    "Race Royal", "Speed Scepter", "Checkered Champion", "Paddock Prince",
    "Thrust Theocrat", "Gearshift Governor", "Pitlane Premier", "Circuit Centurion",
    "Throttle Thane", "Drag Duke", "Octane Overlord", "Boost Baron",
    "Nitro Nobleman", "Apex Aristocrat", "Raceway Ruler", "Torque Titan",
    "Speed Sultan", "Tachometer Tsar", "Oversteer Oracle", "Understeer Emperor",
    "Overdrive Overlord", "Gearbox Guardian", "Drag Dictator", "Track Tyrant",
    "Octane Oligarch", "Clutch Commander", "Pitstop Prince", "Laptime Lord",
    "Torque Tsar", "Grid Guardian", "Apex Admiral", "Boost Baron",
    "Overdrive Oracle", "Drag Dominator", "Raceway Regent", "Apex Archon",
    "Grid God", "Octane Omnipotent", "Laptime Luminary", "Clutch Conqueror",
    "Turbocharged Tsar", "Speed Supreme", "Oversteer Overpower", "Drag Demigod",
    "Racing Royalty", "Ostravel",
};
// clang-format on

std::string RepetitiveText::GetLastOnlineNotification(std::chrono::duration<double> span)
{
    // Each entry holds the whole span in its own unit, not the remainder left by the larger ones:
    // 90,000 seconds give 1 day, 25 hours and 1500 minutes. Rounding is downwards, so a unit
    // counts only once it is complete.
    const std::pair<long, char> units[] = {
        {std::chrono::floor<std::chrono::days>(span).count(), 'd'},
        {std::chrono::floor<std::chrono::hours>(span).count(), 'h'},
        {std::chrono::floor<std::chrono::minutes>(span).count(), 'm'},
    };
    // The order from days to minutes matters, as the first match returns: with minutes in front,
    // those 90,000 seconds would read 1500m instead of 1d.
    for (const auto& [count, letter] : units) {
        if (count >= 1) {
            return fmt::format("Last seen {}{} ago", count, letter);
        }
    }
    // Reached by 59 seconds, by zero and by a negative span, whose counts round down to -1 or
    // less.
    return {};
}

}  // namespace core
