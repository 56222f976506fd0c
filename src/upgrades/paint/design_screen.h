#pragma once

#include "core/buttons/brask_button.h"
#include "core/model/cars.h"
#include "core/screens/view_componenet.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/value_controls.h"
#include "upgrades/paint/design_operations.h"

namespace upgrades {

/// A screen that edits one design category. Its changes show at once and go into the owned car;
/// going back saves them and returns to the categories.
class DesignScreen : public core::ViewComponenet {
public:
    void Init() final;

protected:
    /// The orbit camera's view points.
    enum class ViewPoint { Rear = 1, Usual = 4 };

    static core::Cars& Owned();
    static DesignOperations& Painter() { return DesignOperations::Current(); }
    static void LookFrom(ViewPoint viewPoint);
    /// Glides along a list until its item is in the middle.
    static void ScrollTo(const ui::ScrollView& list, const engine::Object& item);

    virtual void Open() = 0;
    /// Takes back whatever was only on show.
    virtual void UndoPreview() {}
    virtual void OnChangeColor(base::Color /*color*/) {}

    /// Shows the shared picker at a saved colour, if that parses, and sends its changes here. The
    /// changed colour is saved once the player lets go of the picker.
    void AsignColorPicker(std::string_view savedColor);
    void HideColorPicker();

private:
    void OnBackButtonClickedHandler();

    ui::ColorPicker colorPicker;
    /// Dropped at once on closing: a screen that is still fading out must not follow the picker.
    base::Owner pickerHandler;
    bool colorUnsaved = false;

    OPTIONAL_SCENE_FIELDS(colorPicker)
};

/// A design screen with two tabs that choose which of two colours the picker edits.
class TwoColorScreen : public DesignScreen {
protected:
    void OnEnable() override;
    /// Edits colour 0 or 1.
    void SelectColor(int index);
    void ShowColorButtons(bool show) const;
    virtual std::string SavedColor(int index) const = 0;

    int selectedColor = 0;

private:
    std::vector<engine::Ref<core::BraskButton>> colorButtons;

    SCENE_FIELDS(colorButtons)
};

}  // namespace upgrades
