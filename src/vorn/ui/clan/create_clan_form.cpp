/*
 * Collects a new clan's name, description, visibility and avatar and sends them to the clan
 * module. Show readies the form, CreateClan checks and sends it, and a success leads back through
 * OnBack once the player confirms the popup.
 */
#include "vorn/ui/clan/create_clan_form.h"

#include "vorn/core/vorn_module.h"
#include "vorn/modules/clan/clan_module.h"
#include "vorn/ui/clan/clan_avatar_selector.h"
#include "vorn/ui/clan/clan_replies.h"

namespace vorn {

REGISTER_COMPONENT(CreateClanForm);

void CreateClanForm::OnBound()
{
    VornClan = &VornModule::Get<VornClanModule>();
}

void CreateClanForm::Show()
{
    IClanScreen::Show();
    createButton.SetInteractable(true);
    avatarSelector->Load(ClanAvatarInfo{});
}

bool CreateClanForm::ValidInputs() const
{
    if (!nameInput.GetText().empty() && !descriptionInput.GetText().empty()) return true;
    PopupViewer().ShowSimplePopup({"Error", "Invalid inputs"});
    return false;
}

void CreateClanForm::CreateClan()
{
    if (!ValidInputs()) return;
    const VornCreateClanRequest request{
        .DisplayName = nameInput.GetText(),
        .Description = descriptionInput.GetText(),
        .Visibility = visibilityToggle.IsOn() ? ClanVisibility::OPEN : ClanVisibility::BY_REQUEST,
        .AvatarInfo = avatarSelector->GetAvatarInfo()};
    // Off until the answer, so a second press cannot send the same clan twice.
    createButton.SetInteractable(false);
    VornClan->CreateClan(
        request, {this, [this](const VornCreateClanResult& result) {
                      // Comes before the outcome is looked at, so that after a failure the player
                      // can try again.
                      createButton.SetInteractable(true);
                      ShowAnswer(result, "Congratulations! You have successfully created a clan",
                                 {this, [this] { OnBack(); }});
                  }});
}

}  // namespace vorn
