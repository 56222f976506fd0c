/*
 * Shows the signed-in player's account and lets the name be edited in place. The labels are drawn
 * from what the profile module holds, at once on opening and again when the account answer
 * arrives. A new name goes to the module, and its event, not the request's own answer, puts the
 * name in the label and closes the editor.
 */
#include "vorn/ui/profile/account_info_form.h"

#include "vorn/core/text/date_utils.h"
#include "vorn/core/text/feature_texts.h"
#include "vorn/modules/auth/auth_module.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/popups/popup_viewer.h"

namespace vorn {

REGISTER_COMPONENT(AccountInfoForm);

namespace {

constexpr char kDateFormat[] = "yyyy-MM-dd HH:mm";

IProfile& Profile()
{
    return VornModule::Get<VornProfileModule>();
}

}  // namespace

void AccountInfoForm::OnEnable()
{
    Draw();
    Profile().OnDisplayNameUpdated.Add(
        {WhileEnabled(), [this](const auto& result) { OnDisplayNameUpdated(result); }});
    // Submitting the input runs the same handler that the template can bind to a button.
    editInput.OnSubmit().Add({WhileEnabled(), [this] { UpdateNickname(); }});
    // The answer may come while the name is being changed: it leaves the editor as it is.
    Profile().GetAccountInfo({WhileEnabled(), [this](const auto&) { DrawLabels(); }});
}

// Opening starts in reading mode, so a name left half typed at the last opening is dropped.
void AccountInfoForm::Draw()
{
    userNamePanel.SetActive(true);
    editNamePanel.SetActive(false);
    editInput.SetText("");
    DrawLabels();
}

// Reads only the module's values, so it can run before the answer and after a failed one, and it
// leaves both panels alone.
void AccountInfoForm::DrawLabels()
{
    const IProfile& profile = Profile();
    nicknameLabel.SetLiteral(profile.DisplayName());
    profileIDLabel.SetLiteral(profile.ProfileID());
    registrationLabel.SetLiteral(
        DateUtils::ToLocal(profile.RegistrationDate()).Format(kDateFormat));
    entityIDLabel.SetLiteral(profile.EntityID());
}

void AccountInfoForm::ShowEditName()
{
    editInput.SetText(Profile().DisplayName());
    userNamePanel.SetActive(false);
    editNamePanel.SetActive(true);
    editInput.Focus();
}

// The typed text stays in the input, but ShowEditName overwrites it with the current name before
// the editor is seen again.
void AccountInfoForm::ShowNickname()
{
    userNamePanel.SetActive(true);
    editNamePanel.SetActive(false);
}

void AccountInfoForm::UpdateNickname()
{
    const std::string name = editInput.GetText();
    if (name.empty()) {
        return PopupViewer().ShowSimplePopup(
            {AuthTXTHandler::ErrorTitle, AuthTXTHandler::InvalidInputs, {}});
    }
    // The module's OnDisplayNameUpdated redraws the name.
    Profile().UpdateDisplayName(name, {this, [](const VornUpdateDisplayNameResult& result) {
                                           // Only a failure is handled here; the editor stays open
                                           // with the typed name for another try.
                                           if (!result.IsSuccess) {
                                               PopupViewer().ShowFabError(*result.Error);
                                           }
                                       }});
}

void AccountInfoForm::OnDisplayNameUpdated(const VornUpdateDisplayNameResult& result)
{
    // UpdateNickname's own completion reports the error, so a failure is not shown twice.
    if (!result.IsSuccess) return;
    nicknameLabel.SetLiteral(result.DisplayName);
    ShowNickname();
}

void AccountInfoForm::OnLogout()
{
    // The lobby goes back to the sign-in scene on the module's sign-out event.
    VornModule::Get<VornAuthModule>().Logout({});
}

}  // namespace vorn
