#include "vorn/ui/auth/login_form.h"

#include "vorn/core/config/window_templates.h"
#include "vorn/core/text/feature_texts.h"
#include "vorn/modules/auth/auth_module.h"
#include "vorn/ui/popups/popup_viewer.h"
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
    mailInput.OnSubmit().Add({WhileEnabled(), [this] { passwordInput.Focus(); }});
    passwordInput.OnSubmit().Add({WhileEnabled(), [this] { OnLoginWithMail(); }});
    if (customIDInput) {
        customIDInput.OnSubmit().Add({WhileEnabled(), [this] { OnLoginWithCustomID(); }});
    }
}

void LoginForm::OnLoginWithMail()
{
    if (!InputValid()) {
        return PopupViewer().ShowSimplePopup(
            {AuthTXTHandler::ErrorTitle, AuthTXTHandler::InvalidInputs, {}});
    }
    PopupViewer().ShowLoadingPopup();
    Auth().LoginWithMailAndPassword({mailInput.GetText(), passwordInput.GetText()},
                                    {this, &LoginForm::OnUserLogined});
}

void LoginForm::OnLoginWithdeviceID()
{
    PopupViewer().ShowLoadingPopup();
    Auth().LoginWithDevice({this, &LoginForm::OnUserLogined});
}

void LoginForm::OnLoginWithCustomID()
{
    const std::string id = customIDInput.GetText();
    if (id.empty()) return;
    PopupViewer().ShowLoadingPopup();
    Auth().LoginWithCustomID(id, {this, &LoginForm::OnUserLogined});
}

void LoginForm::OnUserLogined(const VornLoginResult& result)
{
    PopupViewer().HideLoadingPopup();
    if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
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
