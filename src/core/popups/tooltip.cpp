/*
 * Lets controls show and hide one shared tooltip that follows the pointer. A trigger turns pointer
 * events into calls on the scene's manager, which passes them to the tooltip. The tooltip sets its
 * texts, decides whether to limit its width, and places itself anew in each update.
 */
#include "core/popups/tooltip.h"

#include <algorithm>

#include "base/text.h"
#include "engine/host/display.h"
#include "engine/host/input.h"
#include "engine/ui/button.h"

namespace core {

REGISTER_COMPONENT(Tooltip);
REGISTER_COMPONENT(TooltipManager);
REGISTER_COMPONENT(TooltipTrigger);

void Tooltip::SetText(std::string_view content, std::string_view header)
{
    headerText.SetActive(!header.empty());
    headerText.SetText(header);
    contentText.SetText(content);
    // Either text can force the wrap: with a limit of 40, a header of 10 characters and a content
    // of 50 give 50, so the width is limited.
    const int longest = std::max(base::CharacterCount(header), base::CharacterCount(content));
    Self().Set("limitsWidth", longest > characterWrapLimit);
    Show();
}

void Tooltip::OnUpdate()
{
    const glm::vec2 pointer = engine::input::PointerPosition();
    const glm::vec2 screen = engine::display::Size();
    // Moves the box left by the share of the screen that the pointer has crossed. With a width of
    // 200 on a screen of 1000, a pointer at 0, 500 and 1000 gives x 0, 400 and 800, so the box
    // stays inside both edges.
    Self().Set("x", pointer.x - Self().Get<float>("width") * pointer.x / screen.x);
    // Near the bottom the box stops following, so that its lower edge stays on the screen.
    Self().Set("y", std::min(pointer.y, screen.y - Self().Get<float>("height")));
}

void TooltipManager::ShowToolTip(std::string_view content, std::string_view header)
{
    tooltip->SetText(content, header);
}

void TooltipManager::HideToolTip()
{
    tooltip->Hide();
}

void TooltipTrigger::OnEnable()
{
    const auto control = Self().As<ui::Button>();
    const base::Callback<> show(WhileEnabled(), [this] { SetShowing(true); });
    const base::Callback<> hide(WhileEnabled(), [this] { SetShowing(false); });
    control.OnPointerDown().Add(show);
    control.OnPointerUp().Add(hide);
    if (!showOnEnter) return;
    control.OnPointerEnter().Add(show);
    control.OnPointerExit().Add(hide);
}

void TooltipTrigger::OnDisable()
{
    // A trigger switched off while pressed can't count on a release to take the tooltip down. The
    // flag keeps it from hiding a tooltip that another trigger opened.
    if (showing) SetShowing(false);
}

void TooltipTrigger::SetShowing(bool show)
{
    showing = show;
    TooltipManager* manager = TooltipManager::Instance();
    if (!manager) return;
    show ? manager->ShowToolTip(content, header) : manager->HideToolTip();
}

}  // namespace core
