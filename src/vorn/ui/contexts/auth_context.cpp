/*
 * Takes the player from the start of the sign-in scene to the lobby. OnStart either shows the form
 * at once or runs AutoLogin, which falls back to the form when the sign-in fails. Both ways end in
 * OnLogined, which loads lobbyScene.
 */
#include "vorn/ui/contexts/auth_context.h"

#include "engine/scene/scenes.h"
#include "vorn/core/config/settings.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/core/storage/credential.h"
#include "vorn/modules/auth/auth_module.h"
#include "vorn/ui/auth/login_form.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {

REGISTER_COMPONENT(AuthContext);

void AuthContext::OnStart()
{
    UIView::ShowWindow(VornScriptable::Get<AuthTemplates>().Background);
    if (!VornScriptable::Get<AuthData>().AutoLogin) return ShowLoginForm();
    StartRoutine(AutoLogin());
}

engine::Routine AuthContext::AutoLogin()
{
    PopupViewer().ShowLoadingPopup();
    // Suspends the routine until the credential is at hand, with the loading popup up meanwhile.
    co_await engine::Until(Credential::IsAtHand);
    VornModule::Get<VornAuthModule>().AutoLogin({this, [this](const VornLoginResult& result) {
                                                     if (result.IsSuccess) {
                                                         OnLogined(result);
                                                     } else {
                                                         ShowLoginForm();
                                                     }
                                                     // Runs after either branch, so the popup does not
                                                     // stay over the form.
                                                     PopupViewer().HideLoadingPopup();
                                                 }});
}

void AuthContext::ShowLoginForm()
{
    loginForm = UIView::ShowWindow<LoginForm>(VornScriptable::Get<AuthTemplates>().LoginForm);
    loginForm->OnLogined.Add({this, &AuthContext::OnLogined});
}

void AuthContext::OnLogined(const VornLoginResult& result)
{
    if (!result.IsSuccess) return;
    // The form was not shown if the automatic sign-in succeeded, so loginForm may be empty.
    if (loginForm) loginForm->OnLogined.RemoveAllOf(this);
    engine::scenes::Load(lobbyScene);
}

}  // namespace vorn
