#include "core/buttons/brask_link_button.h"

#include "core/model/views.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "core/screens/ui_view_helper.h"
#include "menu/model/views.h"
#include "services/platform.h"

namespace core {
namespace {

/// An app that takes a link pauses the game within this time.
constexpr float kAppAnswerSeconds = 1;

}  // namespace

REGISTER_COMPONENT(BraskLinkButton);

void BraskLinkButton::OnBound()
{
    if (!discord) return;
    linkApp = services::Links().discordApp;
    linkWeb = services::Links().discordWeb;
}

void BraskLinkButton::OnClick()
{
    PlayButtonSound();
    if (moreGames && !discord) return services::OpenLink(services::Links().storePage);
    if (discord) JoinDiscord();
    // Not one of the button's own routines, which would end with the popup that it just closed.
    engine::StartRoutine(this, OpenLink());
}

void BraskLinkButton::JoinDiscord()
{
    if (!std::exchange(Player().GetProfile().joinDiscord, true)) {
        Player().UpdateJobs(menu::JobsType::JoinDiscord);
        Player().Save({"Profile", "Jobs"});
    }
    for (const auto popup : {menu::views::JoinDiscordPopup, core::views::CoomingSoonPopup}) {
        if (UIViewHelper::IsViewVisible(ViewCategoryType::Popup, popup)) Views().Hide(popup);
    }
}

engine::Routine BraskLinkButton::OpenLink()
{
    leftApp = false;
    services::OpenLink(linkApp);
    co_await engine::RealSeconds(kAppAnswerSeconds);
    if (!std::exchange(leftApp, false)) services::OpenLink(linkWeb);
}

}  // namespace core
