#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/value_controls.h"

namespace vorn {

struct VornLoginResult;

/// The sign-in window: by mail and password, as a guest on this device, or by an account key.
class LoginForm : public engine::Component {
public:
    /// Raised after a successful sign-in, once the form has closed.
    base::Event<const VornLoginResult&> OnLogined;

    bool IsSubscribeToLogin() const { return !OnLogined.Empty(); }
    /// Neither the mail nor the password is empty.
    bool InputValid() const;

    void OnLoginWithMail();
    void OnLoginWithdeviceID();
    void OnLoginWithCustomID();
    void OnRegistration();
    void OnFogotPassword();
    void HideWindow();
    /// Empties the mail and the password.
    void Clear();

private:
    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void OnUserLogined(const VornLoginResult& result);

    ui::Input mailInput;
    ui::Input passwordInput;
    ui::Input customIDInput;  ///< Where the template offers a sign-in by account key.

    SCENE_FIELDS(mailInput, passwordInput)
    OPTIONAL_SCENE_FIELDS(customIDInput)
    SCENE_OPERATIONS(OnLoginWithMail, OnLoginWithdeviceID, OnLoginWithCustomID, OnRegistration,
                     OnFogotPassword, HideWindow)
};

}  // namespace vorn
