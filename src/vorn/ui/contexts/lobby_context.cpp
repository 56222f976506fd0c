#include "vorn/ui/contexts/lobby_context.h"

#include "engine/scene/scenes.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/modules/auth/auth_module.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {

REGISTER_COMPONENT(LobbyContext);
REGISTER_COMPONENT(GameContext);

void LobbyContext::OnStart()
{
    // Without a player the lobby has nothing to show: the sign-in scene signs in and comes back.
    if (!VornModule::Get<VornAuthModule>().IsLogiledIn() ||
        VornModule::Get<VornProfileModule>().ProfileID().empty()) {
        return engine::scenes::Load(loginScene);
    }
    UIView::ShowWindow(VornScriptable::Get<CommonTemplates>().IconsPanel);
    UIView::ShowWindow(VornScriptable::Get<ProfileTemplates>().ProfileIcon);
    UIView::ShowWindow(VornScriptable::Get<CurrencyTemplates>().CurrencyPanel);
    // Tied to this component, so a sign-out after the scene has gone reaches nothing.
    VornModule::Get<VornAuthModule>().OnLogoutEvent.Add({this, &LobbyContext::OnLogout});
}

void LobbyContext::OnLogout(const BaseAuthResult& /*result*/)
{
    engine::scenes::Load(loginScene);
}

void GameContext::OnStart()
{
    UIView::ShowWindow(VornScriptable::Get<CommonTemplates>().GameContext);
}

}  // namespace vorn
