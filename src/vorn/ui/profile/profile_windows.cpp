/*
 * Runs the profile window: its tabs switch between account information and avatars, and the avatar
 * part offers either a list of sprites or a form for a picture's address, by the configured mode.
 * The selector asks the profile module for the table of avatars with their states, spawns a row
 * for each and gives the rows its own Select and Buy. Both answer with the updated table, which
 * goes through the same Display as the first one.
 */
#include "vorn/ui/profile/profile_windows.h"

#include "base/text.h"
#include "vorn/core/config/avatar_utils.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/core/text/feature_texts.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/widgets/purchase_button.h"

namespace vorn {

REGISTER_COMPONENT(ProfileTab);
REGISTER_COMPONENT(ProfileWindows);
REGISTER_COMPONENT(AvatarStateDrawer);
REGISTER_COMPONENT(AvatarListScroller);
REGISTER_COMPONENT(AvatarSelector);
REGISTER_COMPONENT(UpdateAvatarUrlForm);
REGISTER_COMPONENT(AvatarWindow);

namespace {

IProfile& Profile()
{
    return VornModule::Get<VornProfileModule>();
}

}  // namespace

// The tab's value is the enum name, such as "AVATAR", which OnTabSelected turns back into a
// section.
void ProfileTab::OnBound()
{
    BaseTab::OnBound();
    SetTabObject(std::string(base::EnumName(tabTitle)));
}

// The value is ignored: the title's present text is handed back, so the template's caption
// survives.
std::string ProfileTab::TitleOf(const std::string& /*value*/) const
{
    return Title().Get<std::string>("text");
}

void ProfileWindows::OnCreate()
{
    for (const auto& tab : allTabes) {
        tab->SetSelectAction({this, &ProfileWindows::OnTabSelected});
    }
}

void ProfileWindows::OnEnable()
{
    // The section field outlives closing, so the window reopens on the section last chosen; a
    // template may set the first one.
    DisplayView(section);
    for (const auto& tab : allTabes) {
        // Set without notifying, since the section is already shown and OnTabSelected need not
        // run.
        tab->Toggle().SetOnWithoutNotify(tab->TabObject() == base::EnumName(section));
    }
}

void ProfileWindows::OnTabSelected(const std::string& title)
{
    // "avatar" becomes "AVATAR" and matches; an unknown name gives no value, and the present
    // section stays.
    const auto chosen = base::EnumFromName<ProfileSection>(base::ToUpper(title));
    if (!chosen) return;
    section = *chosen;
    DisplayView(section);
}

void ProfileWindows::DisplayView(ProfileSection shown) const
{
    info.SetActive(shown == ProfileSection::INFO);
    avatar.SetActive(shown == ProfileSection::AVATAR);
}

void ProfileWindows::CloseWindow()
{
    Self().SetActive(false);
}

void AvatarStateDrawer::OnEnable()
{
    selectButton.OnClick().Add({WhileEnabled(), [this] { SelectClick(); }});
}

void AvatarStateDrawer::Display(const VornAvatarState& state)
{
    // The row keeps its own copy, because a click comes long after Display has returned.
    avatarState = state;
    // Rows are pooled, so all four states go off first; a row last drawn as locked would otherwise
    // keep its lock beside the new state.
    for (const engine::Object& shown : {lockState, availableState, selectedState, purchaseState}) {
        shown.SetActive(false);
    }
    avatar.SetSprite(AvatarUtils::GetSprite(static_cast<const VornSpriteAvatar&>(state)));
    // The first match wins: availability, then price, then level. An unpurchased avatar with a
    // price and a level limit of 10 shows the price and not the lock. When nothing matches, all
    // four states stay off.
    if (state.IsAvailable) {
        (state.Selected ? selectedState : availableState).SetActive(true);
    } else if (state.HasPrice && !state.Purchased && state.Price) {
        purchaseState.SetActive(true);
        // The row's own purchase click is bound to the button in the template.
        purchaseButton->Display(*state.Price, {});
    } else if (state.LockedByLevel && state.HasLevelLimit) {
        lockState.SetActive(true);
        lockLabel.SetLiteral(ProfileTXTHandler::GetAvatarLockText(state.LevelLimit));
    }
}

void AvatarStateDrawer::SetCallbacks(base::Callback<const VornAvatarState&> selection,
                                     base::Callback<const VornAvatarState&> purchase)
{
    SelectionAction = std::move(selection);
    PurchaseAction = std::move(purchase);
}

void AvatarStateDrawer::SelectClick()
{
    // A row without callbacks ignores the click.
    if (SelectionAction) SelectionAction(avatarState);
}

void AvatarStateDrawer::PurchaseClick()
{
    if (PurchaseAction) PurchaseAction(avatarState);
}

void AvatarSelector::OnEnable()
{
    Profile().GetProfileAvatarTableWithStates(scroller->Area().Read(
        Requests(), [this](const VornGetProfileAvatarTableWithStatesResult& result) {
            // A failed load is reported in the list's own area, unlike a failed choice or
            // purchase, which opens a popup.
            if (!result.IsSuccess)
                return PopupViewer().ShowLoadError(scroller->Area(), result.Error);
            Display(result.TableWithStates);
        }));
}

void AvatarSelector::Display(const AvatarsTableWithStates& table)
{
    // Rows of the former table are hidden before the new ones are spawned.
    scroller->HideAll();
    const engine::Template row =
        engine::Template::Load(VornScriptable::Get<ProfileTemplates>().AvatarState);
    for (const engine::Object& drawn : scroller->Spawn(row, table.AvatarStates)) {
        drawn.GetComponent<AvatarStateDrawer>()->SetCallbacks({this, &AvatarSelector::Select},
                                                              {this, &AvatarSelector::Buy});
    }
}

// Serves both result types, which need only IsSuccess, Error and UpdatedStates. On failure the
// list stays as drawn.
template <class Result>
void AvatarSelector::OnUpdated(const Result& result)
{
    if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
    Display(result.UpdatedStates);
}

void AvatarSelector::Select(const VornAvatarState& state)
{
    // Each choice answers with the whole list: only the newest answer is drawn.
    Profile().UpdateAvatarID(
        state.ID, Requests().Next(this, &AvatarSelector::OnUpdated<VornUpdateAvatarIDResult>));
}

void AvatarSelector::Buy(const VornAvatarState& state)
{
    Profile().PurchaseAvatar(
        state.ID, Requests().Next(this, &AvatarSelector::OnUpdated<VornPurchaseAvatarResult>));
}

void UpdateAvatarUrlForm::UploadUrl()
{
    const std::string url = urlInput.GetText();
    // An empty address is not sent, and nothing is shown for it.
    if (url.empty()) return;
    Profile().UpdateAvatarUrl(url, {this, [this](const VornUpdateAvatarUrlResult& result) {
                                        if (!result.IsSuccess) {
                                            return PopupViewer().ShowFabError(*result.Error);
                                        }
                                        // Only success clears the input, so after an error the
                                        // address is still there to correct.
                                        CleanInput();
                                    }});
}

// At most one form is shown; with ONLY_DEFAULT both are off.
void AvatarWindow::ShowAvatarForm() const
{
    const AvatarDisplayOptions mode = VornScriptable::Get<ProfileConfigData>().AvatarDisplay;
    urlUploadForm.SetActive(mode == AvatarDisplayOptions::LOAD_AVATAR_URL);
    avatarSelectForm.SetActive(mode == AvatarDisplayOptions::LOAD_AVATAR_SPRITE);
}

}  // namespace vorn
