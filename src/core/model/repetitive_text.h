/*
 * Gathers fixed interface texts as compile-time constants, next to a table of rank titles and a
 * function that words how long ago someone was online. Everything is static, so no object is
 * needed and nothing here changes at run time. The longer texts carry their own layout in tabs,
 * leading spaces and line breaks.
 */
#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace core {

/// Texts that several screens show.
struct RepetitiveText {
    // The adjacent literals join into one string without a separator, so the space that ends a
    // piece is what keeps two words apart.
    static constexpr std::string_view DAILY_BATTLE_INFO =
        "\tYou compete with the same car as your opponent in 9 races. Defeat all 9 races and win "
        "as a premium the car you competed with.\n\n"
        "\tThe cars here are unique, you can't collect them from somewhere else.\n\n"
        "\tEach day the races will reset and you will have the chance to win another car. If you "
        "lose a race you lose your chance to win the car.";

    static constexpr std::string_view ONLINE_TEXT = "Online";

    static constexpr std::string_view SPECIAL_EVENTS_INFO =
        "  The special event offers the chance to win 3 cars.\n"
        "  But be careful, if you opt to proceed after the 8th race and then suffer a loss, "
        "you'll forfeit all your previously won cars!";

    static constexpr std::string_view GARAGE_SPOT = "You don't have enough space in your garage.";

    static constexpr std::string_view DAILY_REWARD_CLAIMED_CAR =
        "You've claimed your new car. Go and check it out.";

    // Tells the player that changing the suspension stage discards values tuned by hand, so the
    // wording has to follow that rule if it changes.
    static constexpr std::string_view INFO_TUNE_SUSPENSION =
        "  If you modify these values and after that you go and change to another suspension "
        "stage, the values that you modify here will be lost.\n\n"
        " Adjusting your suspension settings will lead to distinct changes in your car's "
        "behavior. Get ready to experience a new level of performance!\n\n"
        "  The values that you can't modify here will unlock when you buy and equip the latest "
        "stage in suspension.";

    /// The title of each rank, by `Profile::rank`.
    static const std::array<std::string_view, 150> RANK_NAMES;

    /// "Last seen 2d ago", in the largest whole unit; empty below a minute.
    static std::string GetLastOnlineNotification(std::chrono::duration<double> span);
};

}  // namespace core
