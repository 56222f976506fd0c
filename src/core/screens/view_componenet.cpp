/*
 * Opens and closes screens along two paths. The Show and Hide that take an animation put a preset
 * on the screen's own view and then go through UIViewHelper by category and name. The plain ones,
 * and screens without a view of their own, go through ShowHideWithSound. Both ways of showing call
 * Init first.
 */
#include "core/screens/view_componenet.h"

#include "base/log.h"
#include "core/audio/audio_manager.h"
#include "core/screens/ui_view_helper.h"

namespace core {

/// A screen that is only shown and hidden by its name.
class PlainView : public ViewComponenet {};

REGISTER_COMPONENT(ViewComponenet);
REGISTER_COMPONENT(PlainView);

namespace {

constexpr std::string_view kSlide = "Slide";
/// Lets the outgoing screen of a swipe leave first.
constexpr float kSlideInDelaySeconds = 0.3f;

// Looks the preset up as category/anim. A missing one is logged and replaced by a default preset,
// so the caller can still show or hide the screen.
ui::ViewPreset LoadPreset(std::string_view animCategory, std::string_view anim)
{
    const std::string name = fmt::format("{}/{}", animCategory, anim);
    const auto found = ui::FindViewPreset(name);
    if (!found) base::log::Error("missing view preset: {}", name);
    ui::ViewPreset preset = found.value_or(ui::ViewPreset{});
    // Slides stay at scale 1 both ways, and only the show is delayed.
    if (animCategory == kSlide) {
        preset.show.scale = preset.hide.scale = 1;
        preset.show.moveDelaySeconds = kSlideInDelaySeconds;
    }
    return preset;
}

}  // namespace

bool ViewComponenet::IsActive() const
{
    return UIViewHelper::IsShown(Self(), viewCategory, viewName);
}

bool ViewComponenet::IsOpen() const
{
    return IsActive() && !OwnView().IsLeaving();
}

void ViewComponenet::Show(std::string_view animCategory, std::string_view anim)
{
    Init();
    const ui::View view = OwnView();
    // Without a view there is nothing to carry the animation, so the requested one is dropped.
    if (!view) return ShowHideWithSound(true);
    view.SetShowAnimation(LoadPreset(animCategory, anim).show);
    UIViewHelper::ShowHideView(viewCategory, viewName, true);
}

void ViewComponenet::Hide(std::string_view animCategory, std::string_view anim)
{
    const ui::View view = OwnView();
    if (!view) return ShowHideWithSound(false);
    view.SetHideAnimation(LoadPreset(animCategory, anim).hide);
    UIViewHelper::ShowHideView(viewCategory, viewName, false);
}

void ViewComponenet::Show()
{
    Init();
    ShowHideWithSound(true);
}

void ViewComponenet::Hide()
{
    ShowHideWithSound(false);
}

ui::View ViewComponenet::OwnView() const
{
    // Category None gives an empty view whatever the object is, which sends the animated Show and
    // Hide down the plain path.
    return viewCategory == ViewCategoryType::None ? ui::View() : Self().As<ui::View>();
}

void ViewComponenet::ShowHideWithSound(bool show)
{
    UIViewHelper::ShowHide(Self(), viewCategory, viewName, show);
    if (viewCategory == ViewCategoryType::None) return;
    Audio().PlaySFXPopup(show ? soundTypeIn : soundTypeOut);
}

}  // namespace core
