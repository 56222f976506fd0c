/*
 * Declares the mail sign-in form and the registration form, both views that clear their inputs
 * when hidden. Their inputs and buttons are bound from the scene, while the sign-in form's
 * callbacks come from whoever opens it. Handlers are attached on enabling, and replies from the
 * backend come back to a private method of the form.
 */
#pragma once

#include "core/buttons/brask_button.h"
#include "core/screens/view_componenet.h"
#include "engine/ui/value_controls.h"

namespace vorn {
// Declared only, as the forms take these results by reference; code that reads them needs the auth
// module's header.
struct BaseAuthResult;
struct VornLoginResult;
}  // namespace vorn

namespace online {

/// Signs in by mail and password.
class MailLoginForm : public core::ViewComponenet {
public:
    using ViewComponenet::Hide;

    /// Shows the form. `play` runs when the player goes on without signing in.
    void SetData(base::Callback<const vorn::VornLoginResult&> onLogined, base::Callback<> play);
    void Hide() override;

private:
    void OnEnable() override;
    void Clear() const;
    bool CheckInput() const;
    void OnLoginWithMailButtonCliced();
    void OnLoginReply(const vorn::VornLoginResult& result);
    // Leaves the form open, so the callback given to SetData has to hide it.
    void OnPlayWithoutLoginButtonClicked() { Play(); }
    void OnRegisterWithMailButtonClicked();

    ui::Input mailInput;
    ui::Input passwordInput;
    engine::Ref<core::BraskButton> playWithoutLoginButton;
    engine::Ref<core::BraskButton> loginWithMailButtonClicked;
    engine::Ref<core::BraskButton> registerWithMailButtonClicked;
    base::Callback<> Play;
    // Runs only after a successful sign-in, when the form is already hidden.
    base::Callback<const vorn::VornLoginResult&> OnLogined;

    SCENE_FIELDS(mailInput, passwordInput, playWithoutLoginButton, loginWithMailButtonClicked,
                 registerWithMailButtonClicked)
};

/// Creates a mail account, and leads back to the sign-in form.
class RegisterForm : public core::ViewComponenet {
public:
    using ViewComponenet::Hide;

    void Init() override;
    void Hide() override;
    void OnBackButtonClicked() override;

private:
    void OnEnable() override;
    // The one list behind the empty check, the clearing and the Return order, so a new input
    // belongs in it.
    std::array<ui::Input, 4> Inputs() const;
    void Clear() const;
    void OnRegistrationButtonClicked();
    void OnRegistered(const vorn::BaseAuthResult& result);

    ui::Input mailInput;
    ui::Input passwordInput;
    ui::Input repeatPasswordInput;
    ui::Input displayNameInput;
    engine::Ref<core::BraskButton> backButton;
    engine::Ref<core::BraskButton> registrationButton;

    SCENE_FIELDS(mailInput, passwordInput, repeatPasswordInput, displayNameInput, backButton,
                 registrationButton)
};

}  // namespace online
