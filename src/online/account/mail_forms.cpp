/*
 * Runs the two mail forms, which lead to each other. Each checks its inputs on the device, blocks
 * the screen, sends the request and unblocks the screen in the reply, whatever the result.
 * Registering leads back to the sign-in form, and a sign-in there hands over to the account
 * controller to sort out the cloud copy.
 */
#include "online/account/mail_forms.h"

#include <span>

#include "base/random.h"
#include "core/model/toasts.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "online/account/auth_controller.h"
#include "online/model/views.h"
#include "vorn/modules/auth/auth_module.h"

namespace online {

REGISTER_COMPONENT(MailLoginForm);
REGISTER_COMPONENT(RegisterForm);

using core::InGameNotificationType;
using core::ShowToast;

namespace {

vorn::IAuth& Auth()
{
    return vorn::VornModule::Get<vorn::VornAuthModule>();
}

void ShowWaiting(bool show)
{
    AuthController::Required().ShowHideLoagindAnim(show);
}

bool IsEmpty(const ui::Input& input)
{
    return input.GetText().empty();
}

/// Return moves on to the next input, and from the last one presses the button.
void ChainInputs(const engine::Component& form, std::span<const ui::Input> inputs,
                 engine::Ref<core::BraskButton> button)
{
    // Four inputs make three links, and the last input gets the submit handler below. Each handler
    // holds its own copy of the next input, because the span may view a temporary array.
    for (std::size_t i = 1; i < inputs.size(); ++i) {
        inputs[i - 1].OnSubmit().Add({form.WhileEnabled(), [next = inputs[i]] { next.Focus(); }});
    }
    const auto submit = [button] {
        // Return does not go through the blocked screen, so without this check it could send a
        // second request while the first is under way.
        if (!AuthController::Required().IsWaitShown()) button->OnClick();
    };
    inputs.back().OnSubmit().Add({form.WhileEnabled(), submit});
}

}  // namespace

void MailLoginForm::SetData(base::Callback<const vorn::VornLoginResult&> onLogined,
                            base::Callback<> play)
{
    // Both callbacks are stored before the form appears and its buttons can use them.
    OnLogined = std::move(onLogined);
    Play = std::move(play);
    Show();
}

void MailLoginForm::Hide()
{
    ViewComponenet::Hide();
    // Typed mail and password do not outlast the form, however it is closed through here.
    Clear();
}

void MailLoginForm::OnEnable()
{
    loginWithMailButtonClicked->Listen(this, &MailLoginForm::OnLoginWithMailButtonCliced);
    playWithoutLoginButton->Listen(this, &MailLoginForm::OnPlayWithoutLoginButtonClicked);
    registerWithMailButtonClicked->Listen(this, &MailLoginForm::OnRegisterWithMailButtonClicked);
    ChainInputs(*this, std::array{mailInput, passwordInput}, loginWithMailButtonClicked);
}

void MailLoginForm::Clear() const
{
    mailInput.SetText("");
    passwordInput.SetText("");
}

bool MailLoginForm::CheckInput() const
{
    return !IsEmpty(mailInput) && !IsEmpty(passwordInput);
}

void MailLoginForm::OnLoginWithMailButtonCliced()
{
    if (!CheckInput()) return ShowToast(InGameNotificationType::InvalidInput);
    ShowWaiting(true);
    Auth().LoginWithMailAndPassword({mailInput.GetText(), passwordInput.GetText()},
                                    {this, &MailLoginForm::OnLoginReply});
}

void MailLoginForm::OnLoginReply(const vorn::VornLoginResult& result)
{
    ShowWaiting(false);
    // The form stays open with its inputs, so the player can correct them and try again.
    if (!result.IsSuccess) return ShowToast(result.Error->Message);
    Hide();
    // This reply is not used to tell a new account from a known one, so the cloud is asked. The
    // choice is marked as pending before OnLogined runs.
    AuthController::Required().CheckCloudProfile();
    OnLogined(result);
}

void MailLoginForm::OnRegisterWithMailButtonClicked()
{
    Hide();
    core::Views().Show(online::views::RegisterForm);
}

void RegisterForm::Init()
{
    // Suggests a name such as Racer#4821, which the player may replace.
    displayNameInput.SetText(fmt::format("Racer#{}", base::RandomInt(1000, 10'000)));
}

void RegisterForm::Hide()
{
    ViewComponenet::Hide();
    Clear();
}

void RegisterForm::OnBackButtonClicked()
{
    core::Views().Show(online::views::LoginForm);
    Hide();
}

void RegisterForm::OnEnable()
{
    registrationButton->Listen(this, &RegisterForm::OnRegistrationButtonClicked);
    backButton->Listen(this, &RegisterForm::OnBackButtonClicked);
    ChainInputs(*this, Inputs(), registrationButton);
}

std::array<ui::Input, 4> RegisterForm::Inputs() const
{
    // This is the order in which Return moves through the form, so the repeated password comes
    // last and submits.
    return {displayNameInput, mailInput, passwordInput, repeatPasswordInput};
}

void RegisterForm::Clear() const
{
    for (const ui::Input& input : Inputs()) {
        input.SetText("");
    }
}

void RegisterForm::OnRegistrationButtonClicked()
{
    // Comes before the comparison, since two empty passwords would count as equal.
    if (std::ranges::any_of(Inputs(), IsEmpty)) {
        return ShowToast(InGameNotificationType::InvalidInput);
    }
    if (passwordInput.GetText() != repeatPasswordInput.GetText()) {
        return ShowToast(InGameNotificationType::InvalidPassword);
    }
    ShowWaiting(true);
    // The repeated password serves only the check above and is not sent.
    Auth().RegisterWithMailAndPassword(
        {mailInput.GetText(), passwordInput.GetText(), displayNameInput.GetText()},
        {this, &RegisterForm::OnRegistered});
}

void RegisterForm::OnRegistered(const vorn::BaseAuthResult& result)
{
    ShowWaiting(false);
    if (!result.IsSuccess) return ShowToast(result.Error->Message);
    ShowToast(InGameNotificationType::RegistationComplete);
    // Takes the same way as the back button, so this form is cleared too and the player signs in
    // with the new account.
    OnBackButtonClicked();
}

}  // namespace online
