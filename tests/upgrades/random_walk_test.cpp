// However a car came by its build, it must be the car that the same build gives directly.

#include <gmock/gmock.h>

#include "base/random.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/engine_swap.h"
#include "cars/model/owned/prepared_car.h"
#include "cars/model/owned/workshop.h"
#include "upgrades/model/mechanic.h"
#include "upgrades/model/orders.h"

namespace upgrades {
namespace {

using cars::BoughtCar;
using cars::CarName;
using cars::Workshop;
using Group = cars::CarComponentType;
using State = UpgradeMainButtonStatsType;

constexpr std::array kSwaps{Group::K20A, Group::OM606, Group::LT4};
constexpr std::array kSystems{Group::Turbo, Group::Supercharger, Group::Procharger,
                              Group::Nos,   Group::Meth,         Group::Overcharge};

// Lists the groups whose parts can be bought right now: the fixed car components, plus those
// engine groups whose state is Normal or Installed.
std::vector<Group> GroupsOf(const BoughtCar& car)
{
    std::vector<Group> groups(cars::kCarComponents.begin(), cars::kCarComponents.end());
    for (const auto& [group, parts] : car.GetEngine().engineParts) {
        // The shop opens a system's parts only once it is equipped.
        const State state = StateOf(car, group);
        if (state == State::Normal || state == State::Installed) groups.push_back(group);
    }
    return groups;
}

// Picks a random part and stage from the open groups. A stage above the bought one must refuse to
// be equipped and then accept being bought. A stage already owned may be equipped, and going back
// from it must restore the car's points.
void MoveAPart(BoughtCar& car)
{
    Workshop workshop(car);
    const std::vector<Group> groups = GroupsOf(car);
    const Group group = base::RandomElement(groups);
    const cars::PartTable& parts = workshop.GetParts(group);
    // The upper bound of RandomInt is exclusive, so the size itself can be passed without running
    // past the end.
    const auto& [part, stages] = *(parts.begin() + base::RandomInt(0, std::ssize(parts)));
    const int stage = base::RandomInt(0, std::ssize(stages));
    const cars::BoughtParts owned = car.GetPartStageData(group, part);

    if (stage > owned.stageBought) {
        ASSERT_FALSE(workshop.EquipStage(group, part, stage));
        ASSERT_TRUE(workshop.BuyStage(group, part, stage));
    } else if (const BoughtCar before = car; workshop.EquipStage(group, part, stage)) {
        // The way back is tried on a copy, so the walk itself carries on with the newly equipped
        // stage.
        BoughtCar back = car;
        ASSERT_TRUE(Workshop(back).EquipStage(group, part, owned.equippedStage));
        ASSERT_EQ(back.GetCarPoints(), before.GetCarPoints());
    }
}

void ChangeSystem(BoughtCar& car)
{
    const Group system = base::RandomElement(kSystems);
    // An order is refused for a system that is already owned, in which case delivery is skipped
    // and only equipping is tried. That may be refused too when the place is taken, which leaves
    // the car as it was and is a fair step.
    if (PlaceOrder(car, system, 0)) DeliverOrder(car, system);
    EquipSystem(car, system);
}

void SwapEngine(BoughtCar& car)
{
    if (car.GetEngineType(0) == Group::ElectricEngine) return;
    if (const Group code = base::RandomElement(kSwaps); !car.CheckIfEngineAlreadyExist(code)) {
        car.AdNewEngine(cars::LoadEngineSwap(code).CreateEngine());
    } else {
        // The draw covers all owned engines and may land on the one already fitted.
        car.equippedEngine = base::RandomInt(0, std::ssize(car.engines));
    }
}

void TakeAStep(BoughtCar& car)
{
    // Twelve equally likely draws: one hires a mechanic, one changes a system, one swaps the
    // engine, and the other nine move a part.
    switch (base::RandomInt(0, 12)) {
        case 0:
            HireMechanic(static_cast<Mechanic>(base::RandomInt(0, 3)), car, MinimumBudget(car));
            return;
        case 1:
            return ChangeSystem(car);
        case 2:
            return SwapEngine(car);
        default:
            return MoveAPart(car);
    }
}

/// A new car with the same engine and systems, and each part taken straight to its stage.
BoughtCar BuiltDirectly(const BoughtCar& walked)
{
    BoughtCar car = cars::PrepareCar(walked.carName, {}, {});
    if (cars::IsEngineCode(walked.GetEngineName())) {
        car.AdNewEngine(cars::LoadEngineSwap(walked.GetEngineName()).CreateEngine());
    }
    Workshop workshop(car);
    // Systems go in before the parts, because the groups below can include those of the systems.
    workshop.InstallSystem(walked.GetEquipedEngineSystem());
    workshop.InstallSystem(walked.GetEquipedEngineNitro());
    for (const Group group : GroupsOf(walked)) {
        for (const auto& [part, owned] : *walked.FindParts(group)) {
            // The equipped stage counts, not the highest one bought: a part bought to 4 and set
            // back to 1 is built to 1 here.
            workshop.BuyStage(group, part, owned.equippedStage);
        }
    }
    return car;
}

void ExpectSameValues(const BoughtCar& walked, const BoughtCar& direct)
{
    EXPECT_EQ(walked.points, direct.points);
    EXPECT_EQ(walked.GetPowerWithPowerCoefficient(), direct.GetPowerWithPowerCoefficient());
    // A Workshop needs a car it may change, and direct is const, so it works on a copy.
    BoughtCar car = direct;
    const Workshop workshop(car);
    for (const Group group : GroupsOf(direct)) {
        for (const auto& [part, stages] : workshop.GetParts(group)) {
            for (const cars::ValueType type : workshop.ValuesOf(group, part)) {
                EXPECT_EQ(walked.GetCarValue(type), direct.GetCarValue(type))
                    << base::EnumName(type);
            }
        }
    }
}

TEST(RandomWalk, ValuesDependOnlyOnWhatIsEquipped)
{
    const std::pair<CarName, Group> models[] = {{CarName::M_MX5o, Group::GasolineEngine},
                                                {CarName::R_TalismanGT, Group::DieselEgnie},
                                                {CarName::TeslaV2, Group::ElectricEngine}};
    for (const auto& [model, fuel] : models) {
        // Seeding from the model makes each walk repeatable, so a failing step number can be
        // reached again.
        base::SeedRandom(base::Index(model));
        BoughtCar car = cars::PrepareCar(model, {}, {});
        ASSERT_EQ(car.GetEngineType(), fuel);
        // An ASSERT in a helper leaves only that helper, so the loop looks for failures itself and
        // stops at the first bad step.
        for (int step = 1; step <= 400 && !HasFailure(); ++step) {
            SCOPED_TRACE(fmt::format("{} at step {}", model, step));
            TakeAStep(car);
            // Building a second car at every fifth step gives 80 comparisons over a full walk.
            if (step % 5 == 0) ExpectSameValues(car, BuiltDirectly(car));
        }
    }
}

}  // namespace
}  // namespace upgrades
