/*
 * Shows short messages in the scene's toast and hides them again after a wait. ShowToast finds the
 * toast through the screen registry and hands it text; a message given as an enum value is first
 * looked up in a table. Tell builds on ShowToast, and Allowed passes a verdict's notice to Tell
 * before it returns the answer.
 */
#include "core/popups/in_game_notification.h"

#include "core/audio/audio_manager.h"
#include "core/model/toasts.h"
#include "core/model/views.h"
#include "core/screens/ui_manager.h"
#include "engine/scene/scenes.h"

namespace core {

REGISTER_COMPONENT(InGameNotification);

void InGameNotification::SetNotification(std::string_view message)
{
    // The message on screen keeps its full time: a later one neither replaces it nor starts a
    // second timer.
    if (IsActive()) return;
    // Many messages come from the backend, and hold what other players wrote: no markup in them
    // may style the line.
    notificationText.SetLiteral(message);
    Show();
    StartRoutine(HideLater());
}

void InGameNotification::SetNotification(InGameNotificationType type)
{
    SetNotification(GetNotificationText(type));
}

engine::Routine InGameNotification::HideLater()
{
    // Counted in real time rather than game time.
    co_await engine::RealSeconds(waitUntilHide);
    Hide();
}

std::string_view InGameNotification::GetNotificationText(InGameNotificationType type)
{
    using enum InGameNotificationType;
    static constexpr std::pair<InGameNotificationType, std::string_view> kTexts[] = {
        {Not_Enough_Coins, "You don't have enough Zeda Rezaz!"},
        {Not_Enoguh_Brask_Coins, "You don't have enough Duzir Eridi!"},
        {Tune_Suspension,
         "You don't have max upgrade or equipped suspension! Need to have max stage on each part "
         "at suspension."},
        {CarDiscount, "You don't have car discounts!"},
        {InvalidInput, "Invalid inputs."},
        {InvalidPassword, "Passwords are not the same."},
        {RegistationComplete, "You are registered successfully."},
    };
    for (const auto& [known, text] : kTexts) {
        if (known == type) return text;
    }
    // A type without an entry in the table ends here, with an empty text.
    return "";
}

void ShowToast(std::string_view message)
{
    // Views() requires a registry, so its absence is tested first.
    if (!UIManager::Instance()) return;
    const auto toast = Views().GetView<InGameNotification>(core::views::In_Game_Notification);
    // Empty when the view is of another class; the message is then dropped.
    if (toast) toast->SetNotification(message);
}

void ShowToast(InGameNotificationType type)
{
    ShowToast(InGameNotification::GetNotificationText(type));
}

void Tell(const Notice& notice)
{
    if (notice.sound != SFXType::None) Audio().PlaySFX(notice.sound);
    // The toast is either a text or a type. An empty text means that nothing is shown, while a
    // type is handed on in every case.
    if (const auto* text = std::get_if<std::string>(&notice.toast)) {
        if (!text->empty()) ShowToast(*text);
    } else {
        ShowToast(std::get<InGameNotificationType>(notice.toast));
    }
    if (notice.remedy) (*notice.remedy)();
}

bool Allowed(const Verdict& verdict)
{
    Tell(verdict.notice);
    return verdict.allowed;
}

bool ToastCanShow()
{
    const UIManager* views = UIManager::Instance();
    // HasView is asked first because GetView logs an error for a missing name, and here a missing
    // toast is an ordinary answer.
    if (!views || !views->HasView(core::views::In_Game_Notification)) return false;
    const auto toast = views->GetView<InGameNotification>(core::views::In_Game_Notification);
    return toast && !toast->IsActive() && !engine::scenes::IsLoading();
}

}  // namespace core
