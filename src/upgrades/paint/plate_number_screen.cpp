/*
 * Edits the plate with the camera at the rear; each change goes to the model and the owned car
 * alike, so closing has only the camera to put back.
 */
#include "upgrades/paint/design_screen.h"

namespace upgrades {

/// Letters the licence plate.
class PlateNumberScreen : public DesignScreen {
    void OnBound() override
    {
        inputField.OnValueChanged().Add({this, &PlateNumberScreen::OnValueChange});
    }

    void Open() override
    {
        LookFrom(ViewPoint::Rear);
        // Loading the saved text must not run OnValueChange, which would write it straight back.
        inputField.SetTextWithoutNotify(Owned().GetPlateNumber());
    }

    void UndoPreview() override { LookFrom(ViewPoint::Usual); }

    void OnValueChange(const std::string& text)
    {
        Painter().AsignPlateNumber(text);
        Owned().SetPlateNumber(text);
    }

    ui::Input inputField;

    SCENE_FIELDS(inputField)
};

REGISTER_COMPONENT(PlateNumberScreen);

}  // namespace upgrades
