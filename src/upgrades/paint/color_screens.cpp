// The design screens that edit nothing but a colour.

#include "cars/design/asign_design.h"
#include "upgrades/paint/design_screen.h"

namespace upgrades {

/// Colours an effect at the back of the car, which plays for as long as the screen is open.
class EffectScreen : public DesignScreen {
protected:
    virtual engine::Object Effect() const = 0;
    virtual std::string SavedColor() const = 0;

private:
    void Open() override
    {
        LookFrom(ViewPoint::Rear);
        Effect().SetActive(true);
        AsignColorPicker(SavedColor());
    }

    void UndoPreview() override
    {
        LookFrom(ViewPoint::Usual);
        Effect().SetActive(false);
    }
};

class NitroScreen : public EffectScreen {
    engine::Object Effect() const override
    {
        return Painter().CarDesignRenderer().nosParticleObject;
    }
    std::string SavedColor() const override { return Owned().GetNitroColor(); }

    void OnChangeColor(base::Color color) override
    {
        Painter().AsignNitroColor(ColorText(color));
        Owned().SetNitroColor(ColorText(color));
    }
};

class LightTrailScreen : public EffectScreen {
    engine::Object Effect() const override
    {
        return Painter().CarDesignRenderer().lightTrailObject;
    }
    std::string SavedColor() const override { return Owned().GetLightTrailColor(); }

    void OnChangeColor(base::Color color) override
    {
        Painter().AsignLightTrailColor(ColorText(color));
        Owned().SetLightTrailColor(ColorText(color));
    }
};

class WheelParticleScreen : public EffectScreen {
    engine::Object Effect() const override { return Painter().WheelParticle(); }
    std::string SavedColor() const override { return Owned().GetWheelParticleColor(); }

    void OnChangeColor(base::Color color) override
    {
        Painter().AsignWheelParticle(ColorText(color));
        Owned().SetWheelParticleColor(ColorText(color));
    }
};

/// Colours a part whose design has a single colour; `kSave` stores it in the owned car.
template <cars::DesignType kPart, void (core::Cars::*kSave)(const std::string&)>
class PartColorScreen : public DesignScreen {
    void Open() override { AsignColorPicker(Owned().GetDesign(kPart)->colors.at(0)); }

    void OnChangeColor(base::Color color) override
    {
        Painter().ChangeMaterialColor(color, cars::AsignDesign::kColorProperty);
        (Owned().*kSave)(ColorText(color));
    }
};

class BrakesScreen
    : public PartColorScreen<cars::DesignType::Brakes, &core::Cars::ChangeBrakesColor> {};
class WheelsScreen
    : public PartColorScreen<cars::DesignType::Wheels, &core::Cars::ChangeWheelsColor> {};

/// Colours the car's one or two trims; a trim that the car lacks has an empty colour.
class TrimScreen : public TwoColorScreen {
    void Open() override
    {
        ShowColorButtons(!SavedColor(0).empty() && !SavedColor(1).empty());
        SelectColor(SavedColor(0).empty() ? 1 : 0);
    }

    std::string SavedColor(int index) const override { return Owned().GetTrimColor(index == 0); }

    void OnChangeColor(base::Color color) override
    {
        Owned().SetTrimColor(selectedColor == 0, ColorText(color));
        Painter().AsignTrim(selectedColor == 0, ColorText(color));
    }
};

REGISTER_COMPONENT(EffectScreen);
REGISTER_COMPONENT(NitroScreen);
REGISTER_COMPONENT(LightTrailScreen);
REGISTER_COMPONENT(WheelParticleScreen);
REGISTER_COMPONENT(BrakesScreen);
REGISTER_COMPONENT(WheelsScreen);
REGISTER_COMPONENT(TrimScreen);

}  // namespace upgrades
