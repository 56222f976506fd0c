/*
 * Ties a slider to the window tint: each change goes to the glass, the owned car and the label
 * together, and the base screen saves it on going back.
 */
#include "base/number_format.h"
#include "engine/ui/text.h"
#include "upgrades/paint/design_screen.h"

namespace upgrades {

/// Tints the windows.
class GlassWindowScreen : public DesignScreen {
    void OnBound() override
    {
        slider.OnValueChanged().Add({this, &GlassWindowScreen::OnValueChange});
    }

    void Open() override
    {
        slider.SetValue(Owned().GetWindScreenValue());
        // Called directly so that the glass and the label match the saved value from the start,
        // whether or not SetValue reports a change.
        OnValueChange(slider.GetValue());
    }

    void OnValueChange(float value)
    {
        Painter().AsignGlassWindow(value);
        Owned().SetWindScreenValue(value);
        sliderValueText.SetText("Value: " + base::FormatFixed(value, 2));
    }

    ui::Text sliderValueText;
    ui::Slider slider;

    SCENE_FIELDS(sliderValueText, slider)
};

REGISTER_COMPONENT(GlassWindowScreen);

}  // namespace upgrades
