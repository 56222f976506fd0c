/*
 * Runs what the design screens have in common. Init lets the subclass load its saved values
 * through Open and then takes over the scene's back button. While the screen is up, the shared
 * picker sends each change to OnChangeColor, and a commit writes the save. Going back undoes the
 * preview, lets go of the picker, saves and returns the back button to the scene. TwoColorScreen
 * adds tabs that connect the picker afresh for the colour chosen.
 */
#include "upgrades/paint/design_screen.h"

#include <utility>

#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "core/screens/ui_view_helper.h"
#include "engine/time/tween.h"
#include "upgrades/customisation/customisation_scene.h"
#include "upgrades/model/views.h"

namespace upgrades {
namespace {

constexpr float kScrollSeconds = 0.25f;

void ShowPickerView(bool show)
{
    core::UIViewHelper::ShowHideView(core::ViewCategoryType::Paint, upgrades::views::ColorPicker,
                                     show);
}

}  // namespace

REGISTER_COMPONENT(DesignScreen);
REGISTER_COMPONENT(TwoColorScreen);

void DesignScreen::Init()
{
    Open();
    CustomisationScene::Required().TakeBackButton(
        {this, &DesignScreen::OnBackButtonClickedHandler});
}

core::Cars& DesignScreen::Owned()
{
    return core::Player().GetCars();
}

void DesignScreen::LookFrom(ViewPoint viewPoint)
{
    CustomisationScene::Required().CameraOrbit().SetViewPoint(static_cast<int>(viewPoint));
}

void DesignScreen::ScrollTo(const ui::ScrollView& list, const engine::Object& item)
{
    // The item's place is asked for each frame, because a list is laid out only once it shows.
    const auto glide = [list, item, from = list.GetPosition()](float progress) {
        // The start is fixed when the glide begins while the end is looked up again: progress 0
        // gives the old position, 0.5 the point halfway and 1 the item's place.
        list.SetPosition(std::lerp(from, list.PositionOf(item), progress));
    };
    engine::Tween::Run(kScrollSeconds, {list.AsOwner(), glide});
}

void DesignScreen::AsignColorPicker(std::string_view savedColor)
{
    // This runs again for each tab or style chosen. Without dropping the old ties, every run would
    // add another pair of handlers and one change would be handled several times.
    pickerHandler.DropTies();
    if (const auto color = base::Color::FromHex(savedColor)) {
        // Set before the handlers are added, so that placing the saved colour does not reach this
        // screen as a change by the player.
        colorPicker.SetColor(*color);
        ShowPickerView(true);
    }
    colorPicker.OnValueChanged().Add({&pickerHandler, [this](base::Color color) {
                                          OnChangeColor(color);
                                          colorUnsaved = true;
                                      }});
    // A drag changes the colour many times; the save is written once, when it ends.
    colorPicker.OnCommit().Add({&pickerHandler, [this] {
                                    // Reads and clears the flag in one step, so a commit with no
                                    // change before it writes nothing.
                                    if (std::exchange(colorUnsaved, false)) {
                                        core::Player().Save({"Cars"});
                                    }
                                }});
}

void DesignScreen::HideColorPicker()
{
    pickerHandler.DropTies();
    ShowPickerView(false);
}

void DesignScreen::OnBackButtonClickedHandler()
{
    // Comes first, while designType still names this category: Painter's ChangeMaterial and
    // ChangeMaterialColor choose what to do by it and would do nothing after the reset.
    UndoPreview();
    Painter().designType = cars::DesignType::None;
    HideColorPicker();
    core::Views().Show(upgrades::views::Select_Paint_Category);
    core::Player().Save({"Cars"});
    // The save above has already taken in a colour that was changed but not committed.
    colorUnsaved = false;
    Hide();
    CustomisationScene::Required().AsignBackButton();
}

void TwoColorScreen::OnEnable()
{
    for (int index = 0; index < std::ssize(colorButtons); ++index) {
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        colorButtons[index]->AddListener({WhileEnabled(), [this, index] { SelectColor(index); }});
    }
}

void TwoColorScreen::SelectColor(int index)
{
    selectedColor = index;
    AsignColorPicker(SavedColor(index));
    for (int each = 0; each < std::ssize(colorButtons); ++each) {
        // The chosen tab cannot be pressed again: for index 1, button 0 stays interactable while
        // button 1 does not and is marked as selected.
        colorButtons[each]->MakeInteractable(each != index);
        colorButtons[each]->Self().Set("selected", each == index);
    }
}

void TwoColorScreen::ShowColorButtons(bool show) const
{
    for (const auto& button : colorButtons) {
        button->Self().SetActive(show);
    }
}

}  // namespace upgrades
