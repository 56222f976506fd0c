/*
 * Maps a type of car component to the screen, picture, question and help text of its tuning. The
 * unlock popup, the category cards and the category screen all take their details from this one
 * switch, so a new kind of tuning needs a case here.
 */
#include "upgrades/tuning/tune_kind.h"

#include "core/model/repetitive_text.h"
#include "upgrades/model/views.h"

namespace upgrades {

using cars::CarComponentType;

namespace {

constexpr std::string_view kGearboxInfo =
    "  Welcome to the world of precision tuning.\n\n  Refine your gear ratios here, optimizing "
    "your car's performance by maintaining the perfect powerband. Unleash the full potential of "
    "your vehicle and experience unparalleled speed and control on the road.";

// Describes the same four settings that `TuneOperations::ChangeDifferential` can write, so the two
// should change together.
constexpr std::string_view kDifferentialInfo =
    "  Welcome to the realm of advanced customization. Within this feature, you have the ability "
    "to fine-tune four critical aspects of your vehicle's performance: differential stiffness, "
    "slip torque, power ramp, and coast ramp.\n\n"
    "  Differential Stiffness: Adjust the stiffness of your car's differential to influence its "
    "behavior during cornering and acceleration. A higher stiffness can provide better traction "
    "and stability, while a lower setting might promote smoother turns.\n\n"
    "  Slip Torque: Customize the slip torque, which determines the amount of power sent to the "
    "wheels that have more traction. Modifying this setting can help optimize your car's grip, "
    "especially when navigating challenging road conditions.\n\n"
    "  Power Ramp: Tailor your power ramp to control how gradually or aggressively power is "
    "applied when accelerating. Finding the right balance here can significantly impact your "
    "car's acceleration performance.\n\n"
    "  Coast Ramp: The coast ramp setting affects how smoothly your car decelerates when you "
    "release the accelerator. Adjusting this can influence the ease of transitioning from "
    "acceleration to deceleration.\n\n"
    "  These adjustments offer a nuanced approach to refining your vehicle's behavior, allowing "
    "you to fine-tune it according to your driving style and the specific challenges you "
    "encounter on the road. Dive in and explore these settings to achieve a driving experience "
    "that's uniquely yours.";

}  // namespace

// The result holds string views and owns no text. Whatever is put in it must outlive it, as string
// literals do; a string built here would be gone on return.
TuneKind KindOf(CarComponentType type)
{
    switch (type) {
        case CarComponentType::Suspension:
            // The values are matched to the fields by position, and three of those are string
            // views, so a swapped pair would still compile.
            return {upgrades::views::Tune_Suspension, "Tune/Suspension",
                    "Are you sure you want to unlock Suspension Tune?",
                    core::RepetitiveText::INFO_TUNE_SUSPENSION};
        // The differential is filed under the drivetrain type; no type is named after the
        // differential itself.
        case CarComponentType::Drivetrain:
            return {upgrades::views::Tune_Differential, "Tune/Differential",
                    "Are you sure you want to unlock Differential Tune?", kDifferentialInfo};
        // Takes `Gearbox` and also any type without a case of its own, so an unsuitable type gets
        // the gearbox texts and no error.
        default:
            return {upgrades::views::Tune_Gearbox, "Tune/Gearbox",
                    "Are you sure you want to unlock Gearbox Tune?", kGearboxInfo};
    }
}

}  // namespace upgrades
