/*
 * Guards the way to online play and manages who owns the realtime connection. Both buttons first
 * require a connection and a car fit to race; the quick race also requires a minimum stake. Hiding
 * the tab normally disconnects, so the handlers that hand over to a lobby or a party clear a flag
 * before they hide it. From then on the back button belongs to the view that took over, not to
 * this tab.
 */
#include "cars/model/checks/check.h"
#include "core/audio/audio_manager.h"
#include "core/buttons/brask_button.h"
#include "core/model/currency.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/right_tob_bar.h"
#include "core/screens/ui_manager.h"
#include "core/screens/ui_view_helper.h"
#include "menu/bars/main_top_bar.h"
#include "menu/hub/main_manager.h"
#include "modes/model/race_setup/race_entry.h"
#include "online/model/views.h"
#include "online/party/create_friend_party.h"
#include "online/party/join_friend_party.h"
#include "online/party/multiplayer_friends.h"
#include "online/quick_race/multiplayer_quick_race_screen.h"
#include "online/realtime/brask_network_manager.h"

namespace menu {

using core::ViewNameType;
using core::Views;

namespace {

constexpr float kLeastStake = 300;  ///< Zeda Rezaz.

/// A refusal opens whatever helps.
bool CanRaceOnline()
{
    // The connection is tested first, so without one the connect popup opens and fitness is not
    // asked about.
    if (online::Network().IsConnected()) return core::Allowed(modes::IsFitToRace());
    Views().Show(online::views::ConnectToRealtimePopup);
    return false;
}

}  // namespace

/// The online tab: a quick race against a stranger, or a party with friends.
class MainMultiplayerScreen : public core::ViewComponenet {
public:
    using ViewComponenet::Hide;

    // Turns the flag back on after a visit to a lobby or party has cleared it, so that leaving the
    // tab disconnects again.
    void Init() override { disconnectOnHide = true; }

    // The using-declaration above keeps the other Hide overloads of the base reachable, since this
    // override would otherwise hide them by name.
    void Hide(std::string_view animCategory, std::string_view anim) override
    {
        if (disconnectOnHide) online::Network().Disconnect();
        ViewComponenet::Hide(animCategory, anim);
    }

private:
    void OnEnable() override
    {
        quickRaceButton->Listen(this, &MainMultiplayerScreen::OnQuickRaceButtonClicked);
        friendsButton->Listen(this, &MainMultiplayerScreen::OnFriendsButtonClicked);
    }

    void OnQuickRaceButtonClicked()
    {
        if (!CanRaceOnline()) return;
        if (!cars::Check::CheckCurrency(core::BuyType::Coins, kLeastStake)) {
            // The amount is written out here apart from kLeastStake, so the two must be changed
            // together.
            core::ShowToast("You need a minimum of 300 Zeda Rezaz in your account!");
            return core::Audio().PlaySFX(core::SFXType::Error);
        }
        core::Audio().PlaySFX(core::SFXType::ClickNormal);
        const auto lobby = Views().GetViewMp<online::MultiplayerQuickRaceScreen>(
            online::views::QuickRaceMultiplayer);
        // Cleared before HideTab, because a Hide that ran with the flag still set would drop the
        // connection the lobby needs.
        disconnectOnHide = false;
        MainManager::HideTab(viewName);
        lobby->Show();
        // Back goes straight to the lobby's own handler, bound to the view fetched above.
        MainTopBar::Get().AdBackButtonFunction(
            {lobby.Get(), &online::MultiplayerQuickRaceScreen::OnBackOrLeaveButtonClicked});
    }

    void OnFriendsButtonClicked()
    {
        if (!CanRaceOnline()) return;
        core::Audio().PlaySFX(core::SFXType::ClickNormal);
        // The party needs the connection as well, so the flag is cleared before the tab is hidden.
        disconnectOnHide = false;
        MainManager::HideTab(viewName);
        Hub().partyRightBar->SetData(0);
        // Which party view is open can change before back is pressed, so OnPartyBack finds out at
        // that moment.
        MainTopBar::Get().AdBackButtonFunction({this, &MainMultiplayerScreen::OnPartyBack});
    }

    /// Leaves whichever view of the parties is open.
    void OnPartyBack()
    {
        if (core::UIViewHelper::IsViewVisible(core::ViewCategoryType::Multiplayer,
                                              online::views::JoinFriendParty)) {
            return PartyView<online::JoinFriendParty>(online::views::JoinFriendParty)
                .OnBackOrLeaveButtonClicked();
        }
        if (core::UIViewHelper::IsViewVisible(core::ViewCategoryType::Multiplayer,
                                              online::views::MpFriends)) {
            return PartyView<online::MultiplayerFriends>(online::views::MpFriends)
                .OnBackOrLeaveButtonClicked();
        }
        // With neither of the other two visible, the creation view is assumed without a test of
        // its own.
        PartyView<online::CreateFriendParty>(online::views::CreateFriendParty)
            .OnBackOrLeaveButtonClicked();
    }

    template <class View>
    static View& PartyView(ViewNameType name)
    {
        // The result is dereferenced unchecked, so the name must belong to a view that exists and
        // has the type View.
        return *Views().GetViewMp<View>(name);
    }

    engine::Ref<core::BraskButton> quickRaceButton;
    engine::Ref<core::BraskButton> friendsButton;
    // True means that hiding the tab ends the connection; the two button handlers set it to false.
    bool disconnectOnHide = true;

    SCENE_FIELDS(quickRaceButton, friendsButton)
};

REGISTER_COMPONENT(MainMultiplayerScreen);

}  // namespace menu
