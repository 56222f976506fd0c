/*
 * Builds a car's default paint and finds or changes the surfaces that are painted. The body holds
 * one entry for each material, and equippedMaterial selects the one shown, so lookups for the body
 * go through FindBody, while wheels and brakes are single surfaces.
 */
#include "cars/model/owned/car_design.h"

#include <algorithm>
#include <utility>

namespace cars {

CarDesignData CarDesignData::Gloss(std::string color)
{
    // Colours and properties run in parallel: the colour at index 0 belongs to the property at
    // index 0.
    return {MaterialType::Gloss, {std::move(color)}, {"_Color"}};
}

CarDesign CarDesign::Painted(std::string bodyColor, std::string brakeColor, std::string wheelsColor,
                             std::string colorTrimOne, std::string colorTrimTwo, float windScreen)
{
    CarDesign design;
    // Must name the material of the body entry below, or GetDesign finds no body to show.
    design.equippedMaterial = MaterialType::Gloss;
    design.body = {CarDesignData::Gloss(std::move(bodyColor))};
    design.brake = CarDesignData::Gloss(std::move(brakeColor));
    design.wheels = CarDesignData::Gloss(std::move(wheelsColor));
    design.colorTrimOne = std::move(colorTrimOne);
    design.colorTrimTwo = std::move(colorTrimTwo);
    design.windScreenValue = windScreen;
    design.colorNitro = "#710000";
    design.colorLightTrail = "#FF1C1C";
    design.neonColor = "#FFFFFF";
    design.colorWheelParticle = "#FFFFFF";
    return design;
}

const CarDesignData* CarDesign::FindBody(MaterialType materialType) const
{
    const auto found = std::ranges::find(body, materialType, &CarDesignData::materialType);
    // The pointer leads into the vector, so adding or removing body entries can invalidate it.
    return found == body.end() ? nullptr : &*found;
}

CarDesignData CarDesign::GetBodyDesign(MaterialType materialType) const
{
    const CarDesignData* paint = FindBody(materialType);
    return paint ? *paint : CarDesignData::Gloss("#000000");
}

void CarDesign::ChangeBodyColor(std::string color, int indexProperties)
{
    CarDesignData* paint = GetDesign(DesignType::Body);
    // A missing entry or a bad index is ignored. Gloss paint has one colour, so only index 0
    // changes it.
    if (!paint || indexProperties < 0 || indexProperties >= std::ssize(paint->colors)) return;
    paint->colors[indexProperties] = std::move(color);
}

const CarDesignData* CarDesign::GetDesign(DesignType designType) const
{
    if (designType == DesignType::Body) return FindBody(equippedMaterial);
    return designType == DesignType::Wheels ? &wheels : &brake;
}

CarDesignData* CarDesign::GetDesign(DesignType designType)
{
    // The cast is sound because this object is not const, and as_const picks the other overload
    // instead of calling this one again.
    return const_cast<CarDesignData*>(std::as_const(*this).GetDesign(designType));
}

}  // namespace cars
