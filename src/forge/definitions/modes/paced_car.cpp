/*
 * Turns an opponent's plan into a car that runs close to the planned pace, where a lower pace is
 * the faster one. `PrepareOpponent` wraps the work in a callable that enters `BuildToPace`, which
 * has `BuildFastEnough` try upgrade levels through `Build`. The car is first made fast enough and
 * then slowed by cutting engine power, so the second half relies on the first having reached the
 * pace.
 */
#include "forge/definitions/modes/paced_car.h"

#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/definition/opponents_design.h"
#include "cars/model/owned/prepared_car.h"
#include "modes/model/opponents/pace.h"

namespace forge {
namespace {

using cars::BoughtCar;

/// Up to this many stages a car is built with parts alone; beyond, it gains a turbo and nitro.
constexpr float kMostPlainStages = 3.5f;
// Three halvings of 3.5 stages leave a step of about 0.44.
constexpr int kStageHalvings = 3;
constexpr int kMostPowerTrims = 5;
constexpr float kPaceTolerance = 0.004f;
/// Pace goes roughly with the cube root of power; less where the tyres are the limit.
constexpr float kFirstPowerExponent = 3;
constexpr float kMostPowerExponent = 12;

struct TimedCar {
    BoughtCar car;
    float pace = 0;
};

TimedCar Build(const OpponentPlan& plan, const cars::UpgradeLevel& level)
{
    const auto& designs = cars::OpponentsDesign::Get().opponetDesigns.at(plan.model);
    // The index wraps, so design 5 of a model with 3 designs gives entry 2. The list must not be
    // empty.
    BoughtCar car = cars::PrepareCar(plan.model, level, designs[plan.design % designs.size()]);
    const float pace = modes::OpponentPace(car, plan.length);
    return {std::move(car), pace};
}

TimedCar BuildFastEnough(const OpponentPlan& plan)
{
    if (TimedCar stock = Build(plan, {}); stock.pace <= plan.pace) return stock;

    cars::UpgradeLevel level{.stages = kMostPlainStages};
    TimedCar best = Build(plan, level);
    if (best.pace > plan.pace) {
        level = {
            .stages = cars::kMostStages, .system = cars::CarComponentType::Turbo, .nitro = true};
        best = Build(plan, level);
    }

    // Bisects the stages between `tooFew` and `level`, which is fast enough. `middle` copies
    // `level`, so a turbo and nitro stay on once they were needed. A full build that is still too
    // slow skips the loop.
    float tooFew = 0;
    for (int i = 0; i < kStageHalvings && best.pace < plan.pace; ++i) {
        cars::UpgradeLevel middle = level;
        middle.stages = (tooFew + level.stages) / 2;
        if (TimedCar tried = Build(plan, middle); tried.pace <= plan.pace) {
            best = std::move(tried);
            level = middle;
        } else {
            tooFew = middle.stages;
        }
    }
    return best;
}

BoughtCar BuildToPace(const OpponentPlan& plan)
{
    auto [car, pace] = BuildFastEnough(plan);
    if (pace > plan.pace) return car;

    float exponent = kFirstPowerExponent;
    for (int i = 0; i < kMostPowerTrims && std::abs(pace - plan.pace) > kPaceTolerance; ++i) {
        // At pace 0.98 against a planned 1.00, the first factor is 0.98 cubed, so power drops by
        // about 6%.
        const float factor = std::pow(pace / plan.pace, exponent);
        car.GetEngine().power *= factor;
        const float before = std::exchange(pace, modes::OpponentPace(car, plan.length));
        // Learns the exponent from the cut just made: if 0.94 of the power moved the pace from
        // 0.98 to 0.99, it is about 6. An unchanged pace gives no usable value and falls to the
        // cap.
        const float measured = std::log(factor) / std::log(before / pace);
        exponent = measured > 1 ? std::min(measured, kMostPowerExponent) : kMostPowerExponent;
    }
    return car;
}

}  // namespace

modes::GenericOpponentValues PrepareOpponent(const OpponentPlan& plan)
{
    // The plan is captured by value, so the callable does not depend on the caller's object
    // staying alive.
    return {.carName = plan.model, .opponentName = plan.name, .racerCar = modes::LazyCar([plan] {
                                                                  return BuildToPace(plan);
                                                              })};
}

}  // namespace forge
