#include "vorn/ui/auth/registration_form.h"

#include <algorithm>

#include "vorn/core/config/window_templates.h"
#include "vorn/core/text/feature_texts.h"
#include "vorn/modules/auth/auth_module.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {

REGISTER_COMPONENT(RegistrationForm);
REGISTER_COMPONENT(RecoveryForm);

namespace {

IAuth& Auth()
{
    return VornModule::Get<VornAuthModule>();
}

void ShowError(std::string body)
{
    PopupViewer().ShowSimplePopup({AuthTXTHandler::ErrorTitle, std::move(body), {}});
}

void ShowLoginForm()
{
    UIView::ShowWindow(VornScriptable::Get<AuthTemplates>().LoginForm);
}

/// Return moves on to the next input, and from the last one runs `submit`.
template <std::size_t N>
void ChainInputs(const engine::Component& form, const std::array<ui::Input, N>& inputs,
                 std::function<void()> submit)
{
    for (std::size_t i = 1; i < N; ++i) {
        inputs[i - 1].OnSubmit().Add({form.WhileEnabled(), [next = inputs[i]] { next.Focus(); }});
    }
    inputs.back().OnSubmit().Add({form.WhileEnabled(), std::move(submit)});
}

}  // namespace

std::array<ui::Input, 4> RegistrationForm::Inputs() const
{
    return {displayNameInput, mailInput, passwordInput, passwordRepeatInput};
}

void RegistrationForm::OnEnable()
{
    ChainInputs(*this, Inputs(), [this] { OnRegister(); });
}

const char* RegistrationForm::InputProblem() const
{
    if (std::ranges::any_of(Inputs(),
                            [](const ui::Input& input) { return input.GetText().empty(); })) {
        return AuthTXTHandler::InvalidInputs;
    }
    if (passwordInput.GetText() != passwordRepeatInput.GetText()) {
        return AuthTXTHandler::PasswordsDiffer;
    }
    return nullptr;
}

void RegistrationForm::OnRegister()
{
    if (const char* problem = InputProblem()) return ShowError(problem);
    PopupViewer().ShowLoadingPopup();
    Auth().RegisterWithMailAndPassword(
        {mailInput.GetText(), passwordInput.GetText(), displayNameInput.GetText()},
        {this, &RegistrationForm::OnRegistered});
}

void RegistrationForm::OnRegistered(const BaseAuthResult& result)
{
    PopupViewer().HideLoadingPopup();
    if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
    PopupViewer().ShowSimplePopup({AuthTXTHandler::RegistrationTitle,
                                   AuthTXTHandler::RegistrationBody,
                                   {this, &RegistrationForm::ShowLogin}});
}

void RegistrationForm::ShowLogin()
{
    ShowLoginForm();
    HideWindow();
}

void RegistrationForm::HideWindow()
{
    Self().SetActive(false);
}

void RegistrationForm::Clear()
{
    for (const ui::Input& input : Inputs()) {
        input.SetText("");
    }
}

void RecoveryForm::OnEnable()
{
    emailField.OnSubmit().Add({WhileEnabled(), [this] { SendRecovery(); }});
}

void RecoveryForm::SendRecovery()
{
    const std::string mail = emailField.GetText();
    if (mail.empty()) return ShowError(AuthTXTHandler::InvalidInputs);
    Auth().SendPasswordRecovery(
        mail, {this, [this, mail](const VornBaseResult& result) { OnSent(mail, result); }});
}

void RecoveryForm::OnSent(const std::string& mail, const VornBaseResult& result)
{
    if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
    PopupViewer().ShowSimplePopup({AuthTXTHandler::SuccessTitle,
                                   AuthTXTHandler::GetRecoveryMessage(mail),
                                   {this, [this] { emailField.SetText(""); }}});
}

void RecoveryForm::ReturnToLogin()
{
    ShowLoginForm();
    Self().SetActive(false);
}

void RecoveryForm::Clear()
{
    emailField.SetText("");
}

}  // namespace vorn
