/*
 * Joins a party's room by its typed name and passes control to the party screen. The button sends
 * the request and `entry` records it; the network manager then reports that the room was joined or
 * refused. Leaving the view drops the entry, so a late success only leads to leaving the room and
 * a late failure stays silent. A joined room must also prove to be a friend's before the party
 * screen opens.
 */
#include "online/party/join_friend_party.h"

#include "core/buttons/brask_button.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/right_tob_bar.h"
#include "core/screens/ui_manager.h"
#include "menu/hub/main_manager.h"
#include "menu/model/views.h"
#include "online/model/room_protocol.h"
#include "online/model/views.h"
#include "online/party/multiplayer_friends.h"
#include "online/realtime/brask_network_manager.h"
#include "services/localization/localization.h"
#include "services/rooms/room_client.h"

namespace online {

using services::Rooms;

REGISTER_COMPONENT(JoinFriendParty);

void JoinFriendParty::OnEnable()
{
    joinButton->Listen(this, &JoinFriendParty::OnJoinButtonClicked);
    idInputField.OnValueChanged().Add(
        {WhileEnabled(), [this](const std::string& text) { OnEndInsertID(text); }});
    idInputField.OnSubmit().Add({WhileEnabled(), [this] {
                                     // Submitting from the field does not go through the button,
                                     // so its state is checked here; otherwise a second entry
                                     // could be sent while one is under way.
                                     if (joinButton->IsInteractable()) OnJoinButtonClicked();
                                 }});
    // The room service refuses an entry while another is on its way: the button waits for it.
    const auto check = [this](const auto&...) { CheckJoinButton(); };
    // Each of these may change what IsEntering says, and the button would otherwise keep its old
    // state.
    Rooms().joinedRoom.Add({WhileEnabled(), check});
    Rooms().entryFailed.Add({WhileEnabled(), check});
    Rooms().connectedToMaster.Add({WhileEnabled(), check});
    Rooms().disconnected.Add({WhileEnabled(), check});
}

void JoinFriendParty::OnDisable()
{
    entry.Drop();
}

void JoinFriendParty::Init()
{
    Network().screen = online::views::JoinFriendParty;
    id.clear();
    // Clearing the text this way raises no change event, so `id` is cleared separately and the
    // button checked at the end.
    idInputField.SetTextWithoutNotify("");
    idInputField.Set("placeholder", services::Localize("Enter id..."));
    CheckJoinButton();
}

void JoinFriendParty::OnEndInsertID(const std::string& text)
{
    id = text;
    CheckJoinButton();
}

void JoinFriendParty::CheckJoinButton()
{
    joinButton->MakeInteractable(!id.empty() && !Rooms().IsEntering());
}

void JoinFriendParty::OnJoinButtonClicked()
{
    if (id.empty()) return;
    // Nothing is sent or remembered in this case: the typed id stays, and the player has to press
    // the button again once connected.
    if (!Network().IsConnected()) return core::Views().Show(online::views::ConnectToRealtimePopup);
    Network().screen = online::views::JoinFriendParty;
    Network().PublishPlayer();
    entry.Sent(Rooms().JoinRoom(id));
    CheckJoinButton();
}

void JoinFriendParty::OnJoinedRoomFriendParty()
{
    // Take comes first, because an entry that was given up must be left whatever kind of room it
    // led to.
    if (!entry.Take()) return Rooms().LeaveRoom();
    // Quick race rooms are also named "Party#" and a number, so a typed id can hit one. The check
    // has to wait until the room is joined, as it reads the current room's properties.
    if (!IsFriendRoom(Rooms().CurrentRoom()->options)) {
        Rooms().LeaveRoom();
        return core::ShowToast(services::Localize("There is no party with this id"));
    }
    const auto room = core::Views().GetViewMp<MultiplayerFriends>(online::views::MpFriends);
    // The party screen has to be shown before OnJoinedRoomFriends is called, since that method
    // leaves the room while the screen's stage is Closed.
    room->EnterRoom();
    menu::Hub().partyRightBar->Hide();
    Hide();
    room->OnJoinedRoomFriends();
}

void JoinFriendParty::OnJoinRoomFailedFreindParty(std::string_view message)
{
    if (!entry.Take()) return;
    core::ShowToast(message);
}

void JoinFriendParty::OnBackOrLeaveButtonClicked()
{
    // Dropped before the tab changes, so that a join still on its way cannot open the party screen
    // afterwards.
    entry.Drop();
    menu::MainManager::ShowTab(menu::views::Main_Multiplayer);
    menu::Hub().partyRightBar->Hide();
    Hide();
}

}  // namespace online
