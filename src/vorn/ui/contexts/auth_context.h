#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace vorn {

class LoginForm;
struct VornLoginResult;

/// Starts the package's sign-in scene: signs in with the saved credential when the settings ask
/// for it, or else shows the sign-in form, and loads the lobby once the player is signed in.
class AuthContext : public engine::Component {
private:
    void OnStart() override;
    engine::Routine AutoLogin();
    void ShowLoginForm();
    void OnLogined(const VornLoginResult& result);

    std::string lobbyScene;
    engine::Ref<LoginForm> loginForm;  ///< Once the form was shown.

    SCENE_FIELDS(lobbyScene)
};

}  // namespace vorn
