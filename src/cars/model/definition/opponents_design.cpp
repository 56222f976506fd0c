/*
 * Picks paint jobs for a model from one shared asset, by place or at random.
 */
#include "cars/model/definition/opponents_design.h"

#include "base/random.h"
#include "engine/scene/assets.h"

namespace cars {

const OpponentsDesign& OpponentsDesign::Get()
{
    return engine::LoadAsset<OpponentsDesign>("OpponentsDesign");
}

const CarDesign& OpponentsDesign::GetDesign(CarName carName, bool first) const
{
    const auto& designs = opponetDesigns.at(carName);
    // The first design must stay the one in the model's picture; the random draw can return it
    // too.
    return first ? designs.front() : base::RandomElement(designs);
}

const CarDesign& OpponentsDesign::GetDesign(CarName carName, int index) const
{
    return opponetDesigns.at(carName).at(index);
}

}  // namespace cars
