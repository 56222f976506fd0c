#include "vorn/ui/auth/login_form.h"

#include "vorn/core/config/window_templates.h"
#include "vorn/core/text/feature_texts.h"
#include "vorn/modules/auth/auth_module.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {

REGISTER_COMPONENT(LoginForm);

namespace {

IAuth& Auth()
{
    return VornModule::Get<VornAuthModule>();
}

const AuthTemplates& Templates()
{
    return VornScriptable::Get<AuthTemplates>();
}

}  // namespace

bool LoginForm::InputValid() const
{
    return !mailInput.GetText().empty() && !passwordInput.GetText().empty();
}

void LoginForm::OnEnable()
{
    errorText.SetLiteral("");
    mailInput.OnSubmit().Add({WhileEnabled(), [this] { passwordInput.Focus(); }});
    passwordInput.OnSubmit().Add({WhileEnabled(), [this] { OnLoginWithMail(); }});
    if (customIDInput) {
        customIDInput.OnSubmit().Add({WhileEnabled(), [this] { OnLoginWithCustomID(); }});
    }
}

void LoginForm::OnLoginWithMail()
{
    if (!InputValid()) return errorText.SetLiteral(AuthTXTHandler::InvalidInputs);
    errorText.SetLiteral("");
    Auth().LoginWithMailAndPassword({mailInput.GetText(), passwordInput.GetText()},
                                    {this, &LoginForm::OnUserLogined});
}

void LoginForm::OnLoginWithdeviceID()
{
    errorText.SetLiteral("");
    Auth().LoginWithDevice({this, &LoginForm::OnUserLogined});
}

void LoginForm::OnLoginWithCustomID()
{
    const std::string id = customIDInput.GetText();
    if (id.empty()) return;
    errorText.SetLiteral("");
    Auth().LoginWithCustomID(id, {this, &LoginForm::OnUserLogined});
}

void LoginForm::OnUserLogined(const VornLoginResult& result)
{
    if (!result.IsSuccess) return errorText.SetLiteral(result.Error->Message);
    HideWindow();
    if (IsSubscribeToLogin()) OnLogined(result);
}

void LoginForm::OnRegistration()
{
    UIView::ShowWindow(Templates().RegisterForm);
    HideWindow();
}

void LoginForm::OnFogotPassword()
{
    UIView::ShowWindow(Templates().RecoveryForm);
    HideWindow();
}

void LoginForm::HideWindow()
{
    Self().SetActive(false);
}

void LoginForm::Clear()
{
    mailInput.SetText("");
    passwordInput.SetText("");
    customIDInput.SetText("");
}

}  // namespace vorn
