/*
 * Holds the two ways to sign in: a button labelled for the platform's service, and one that opens
 * the mail form and tidies up after it.
 */
#include "core/screens/ui_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/account/mail_forms.h"
#include "online/model/views.h"

namespace online {

using core::Views;

/// Names the platform's game services. Its screen binds what a click does.
class LoginButton : public core::BraskButton {
#ifdef __ANDROID__
    static constexpr bool kIsAndroid = true;
#else
    static constexpr bool kIsAndroid = false;
#endif

    void OnStart() override
    {
        // The scene must list the Android sprite first and the other one second.
        serviceImage.SetSprite(serviceSprites[kIsAndroid ? 0 : 1]);
        serviceText.SetText(kIsAndroid ? "Play Service" : "Game Center");
    }

    ui::Text serviceText;
    ui::Image serviceImage;
    std::array<ui::Sprite, 2> serviceSprites;

    SCENE_FIELDS(serviceText, serviceImage, serviceSprites)
};

/// Opens the mail sign-in form.
class MailLoginButton : public core::BraskButton {
    void OnBound() override { AddListener(&OpenForm); }

    static void OpenForm()
    {
        // SetData also shows the form. The second callback runs when the player goes on without
        // signing in.
        Views().GetView<MailLoginForm>(online::views::LoginForm)->SetData(&ClosePrompt, [] {
            Views().Hide(online::views::LoginForm);
        });
    }

    static void ClosePrompt(const vorn::VornLoginResult&)
    {
        // The form hides itself after a sign-in, so only the prompt behind it, if open, is left to
        // close.
        const auto prompt = Views().GetView(online::views::ConnectPopup);
        if (prompt->IsActive()) prompt->Hide();
    }
};

REGISTER_COMPONENT(LoginButton);
REGISTER_COMPONENT(MailLoginButton);

}  // namespace online
