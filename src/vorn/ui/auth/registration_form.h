#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/value_controls.h"

namespace vorn {

struct BaseAuthResult;
struct VornBaseResult;

/// Creates a mail account. It signs nobody in: the player then signs in on the login form.
class RegistrationForm : public engine::Component {
public:
    void OnRegister();
    void ShowLogin();
    void HideWindow();
    void Clear();

private:
    void OnEnable() override;
    void OnDisable() override { Clear(); }
    /// The popup's text when an input is wrong; none when all are right.
    const char* InputProblem() const;
    void OnRegistered(const BaseAuthResult& result);
    std::array<ui::Input, 4> Inputs() const;

    ui::Input mailInput;
    ui::Input passwordInput;
    ui::Input passwordRepeatInput;
    ui::Input displayNameInput;

    SCENE_FIELDS(mailInput, passwordInput, passwordRepeatInput, displayNameInput)
    SCENE_OPERATIONS(OnRegister, ShowLogin, HideWindow)
};

/// Sends the instructions for a new password to an account's mail.
class RecoveryForm : public engine::Component {
public:
    void SendRecovery();
    void ReturnToLogin();
    void Clear();

private:
    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void OnSent(const std::string& mail, const VornBaseResult& result);

    ui::Input emailField;

    SCENE_FIELDS(emailField)
    SCENE_OPERATIONS(SendRecovery, ReturnToLogin)
};

}  // namespace vorn
