#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/record.h"

namespace cars {

/// What can be painted or decorated.
NAMED_ENUM(DesignType, Body, Brakes, GlassWindow, NOS, PlateNumber, Wheels, None, Trim, LightTrail,
           Lights, Neon, WheelParticle);

/// The finishes of a body.
NAMED_ENUM(MaterialType, CarbonGloss, CarbonMatte, Chrome, ChromeHolloPearl, ChromePearl,
           FlakePearl, Gloss, GlossPearl, Gold, Matte, MattePearl, Metalic, MetalicPearl, Platium,
           Silver, Wood, None);

/// One painted surface.
struct CarDesignData {
    MaterialType materialType{};
    std::vector<std::string> colors;      ///< One for each property.
    std::vector<std::string> properties;  ///< The material's colour properties.

    /// A plain surface of one colour.
    static CarDesignData Gloss(std::string color);
    /// Empty for a surface that has none.
    std::string FirstColor() const { return colors.empty() ? "" : colors.front(); }

    RECORD_FIELDS(materialType, colors, properties)
};

/// The paint and options of one car. Colours are "#RRGGBB" or "#RRGGBBAA".
struct CarDesign {
    static constexpr float kClearWindScreen = 0.1f;
    /// As many as the plate screen takes.
    static constexpr int kMostPlateCharacters = 10;

    MaterialType equippedMaterial{};
    std::vector<CarDesignData> body;  ///< One entry for each material bought.
    bool boughtBrake = false;
    CarDesignData brake;
    bool boughtWheels = false;
    CarDesignData wheels;
    bool boughtWindScreen = false;
    float windScreenValue = kClearWindScreen;  ///< Tint, 0 to 1.
    bool boughtPlateNumber = false;
    std::string plateNumber = "KELDRAVON";
    bool boughtTrim = false;
    std::string colorTrimOne;
    std::string colorTrimTwo;
    bool boughtNitro = false;
    std::string colorNitro;
    bool boughtLightTrail = false;
    std::string colorLightTrail;
    bool bouhgtLights = false;
    int lightsStickere = 0;
    bool boughtNeon = false;
    std::string neonColor;
    int neonIndex = 0;
    bool boughtWheelParticle = false;
    std::string colorWheelParticle;

    /// Gloss paint in these colours, with every option as it leaves the dealer.
    static CarDesign Painted(std::string bodyColor, std::string brakeColor, std::string wheelsColor,
                             std::string colorTrimOne, std::string colorTrimTwo,
                             float windScreen = kClearWindScreen);

    /// The first body entry of a material, or null.
    const CarDesignData* FindBody(MaterialType materialType) const;
    /// As FindBody, but gloss black when there is no such entry.
    CarDesignData GetBodyDesign(MaterialType materialType) const;
    CarDesignData GetBodyDesign() const { return GetBodyDesign(equippedMaterial); }
    /// Sets one colour of the body entry that is shown.
    void ChangeBodyColor(std::string color, int indexProperties);
    /// The body entry that is shown (null when there is none), the wheels, or else the brakes.
    CarDesignData* GetDesign(DesignType designType);
    const CarDesignData* GetDesign(DesignType designType) const;
    const std::string& GetTrimColor(bool trimOne) const
    {
        return trimOne ? colorTrimOne : colorTrimTwo;
    }

    RECORD_FIELDS(equippedMaterial, body, boughtBrake, brake, boughtWheels, wheels,
                  boughtWindScreen, windScreenValue, boughtPlateNumber, plateNumber, boughtTrim,
                  colorTrimOne, colorTrimTwo, boughtNitro, colorNitro, boughtLightTrail,
                  colorLightTrail, bouhgtLights, lightsStickere, boughtNeon, neonColor, neonIndex,
                  boughtWheelParticle, colorWheelParticle)
};

}  // namespace cars
