/*
 * Fills the package's simple popups and runs the callback behind whichever button is pressed. A
 * window is reused from one request to the next, so each Setup replaces the texts and actions the
 * last one left, mostly by calling Clear first. The button handlers go through CloseThenCall,
 * which hides the window before the action runs. LoadingScreen stands apart: it takes no request
 * and just turns its circle.
 */
#include "vorn/ui/popups/popups.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"
#include "vorn/core/config/icon_tables.h"
#include "vorn/ui/widgets/simple_icon.h"

namespace vorn {

REGISTER_COMPONENT(MessagePopupBase);
REGISTER_COMPONENT(SimplePopup);
REGISTER_COMPONENT(YesNoPopup);
REGISTER_COMPONENT(EditTextPopup);
REGISTER_COMPONENT(ChangeRolePopup);
REGISTER_COMPONENT(ItemPopup);
REGISTER_COMPONENT(LoadingScreen);
REGISTER_COMPONENT(RewardPopup);

namespace {

/// Closes the popup first, so that an action may show the same popup again.
template <class Action, class... Args>
void CloseThenCall(const engine::Component& popup, const Action& action, const Args&... args)
{
    // A copy, because the action may set up this same popup again and so overwrite the member it
    // was called from while it is still running. Hiding the popup after the call would also close
    // the one the action had just opened.
    const Action call = action;
    popup.Self().SetActive(false);
    call(args...);
}

}  // namespace

void MessagePopupBase::Write(std::string_view title, std::string_view text) const
{
    titleText.SetText(title);
    body.SetText(text);
}

// Only the body is written literally; the title still goes through SetText, as in Write.
void MessagePopupBase::WriteLiteral(std::string_view title, std::string_view text) const
{
    titleText.SetText(title);
    body.SetLiteral(text);
}

void SimplePopup::Clear()
{
    Write("", "");
    // Without this, a plain message shown after an error would keep the alert look.
    Self().Set("alert", false);
    CurrentAction = nullptr;
}

void SimplePopup::Setup(PopupRequest request)
{
    Clear();
    Write(request.Title, request.Body);
    CurrentAction = std::move(request.OnOkAction);
}

void SimplePopup::SetupError(std::string_view message)
{
    Clear();
    WriteLiteral("Error", message);
    // Has to follow Clear, which switches the alert off.
    Self().Set("alert", true);
}

void SimplePopup::OnOk()
{
    CloseThenCall(*this, CurrentAction);
}

void YesNoPopup::Clear()
{
    Write("", "");
    YesAction = nullptr;
}

void YesNoPopup::Setup(YesOrNoPopupRequest request)
{
    Clear();
    Write(request.Title, request.Body);
    YesAction = std::move(request.OnYesAction);
    NoAction = std::move(request.OnNoAction);
}

void YesNoPopup::OnYes()
{
    CloseThenCall(*this, YesAction);
}

void YesNoPopup::OnNo()
{
    CloseThenCall(*this, NoAction);
}

void EditTextPopup::Clear()
{
    titleText.SetText("");
    input.SetTextWithoutNotify("");
    SaveAction = nullptr;
    CancelAction = nullptr;
}

void EditTextPopup::Setup(EditTextPopupRequest request)
{
    Clear();
    titleText.SetText(request.Title);
    input.SetTextWithoutNotify(request.InitialInput);
    SaveAction = std::move(request.SaveAction);
    CancelAction = std::move(request.CancelAction);
    input.Focus();
}

void EditTextPopup::SaveHandler()
{
    CloseThenCall(*this, SaveAction, input.GetText());
}

void EditTextPopup::NoHandler()
{
    CloseThenCall(*this, CancelAction);
}

void ChangeRolePopup::Setup(ChangeRolePopupRequest request)
{
    SelectAction = std::move(request.SelectAction);
    CancelAction = std::move(request.CancelAction);
    // Kept in the order in which the options are built below, so that the dropdown's index is also
    // the index into Roles.
    Roles = std::move(request.Roles);

    std::vector<std::string> options;
    for (const ClanRoleInfo& role : Roles)
        options.push_back(role.DisplayName);
    roleDropdown.SetOptions(options);
    const auto current = std::ranges::find(Roles, request.CurrentRoleID, &ClanRoleInfo::RoleID);
    // With roles A, B and C and C as the current one, this is 2. A current role that is not in the
    // list falls back to 0, the first option.
    const int chosen = current == Roles.end() ? 0 : static_cast<int>(current - Roles.begin());
    // Moved away and back, so that the caption shows the choice even when the index is the same.
    roleDropdown.SetValue(1);
    roleDropdown.SetValue(chosen);
}

void ChangeRolePopup::SaveHandler()
{
    const int chosen = roleDropdown.GetValue();
    // An index outside the list counts as a cancel. With no roles the size is 0, so every index
    // ends here and Roles is not read.
    if (chosen < 0 || chosen >= std::ssize(Roles)) return CloseThenCall(*this, CancelAction);
    CloseThenCall(*this, SelectAction, Roles[chosen].RoleID);
}

void ChangeRolePopup::NoHandler()
{
    CloseThenCall(*this, CancelAction);
}

void ItemPopup::OnBound()
{
    Icons = &VornScriptable::Get<ItemsIcons>();
}

void ItemPopup::Clear()
{
    titleText.SetText("");
    itemIcon.SetSprite("");
    CurrentAction = nullptr;
}

void ItemPopup::Setup(const std::string& itemID, const std::string& title, base::Callback<> onOk)
{
    Clear();
    titleText.SetText(title);
    const std::string sprite = Icons->GetSprite(itemID);
    // An item without an icon in the table gets the unknown sprite, so the popup does not show an
    // empty picture.
    itemIcon.SetSprite(sprite.empty() ? SimpleIcon::UnknownSprite : sprite);
    CurrentAction = std::move(onOk);
}

void ItemPopup::OnOk()
{
    CloseThenCall(*this, CurrentAction);
}

void LoadingScreen::OnLateUpdate()
{
    if (!circleTransform) return;
    const float turned =
        circleTransform.Get<float>("rotation") + animationSpeed * engine::time::RealDelta();
    // Wrapped so the angle stays small however long the screen is up: at 350 degrees, a speed of
    // 300 over 0.05 seconds adds 15, and 365 becomes 5. A negative speed turns the other way, as
    // fmod keeps the sign.
    circleTransform.Set("rotation", std::fmod(turned, 360.0f));
}

}  // namespace vorn
