/*
 * Creates a friend party's room and hands over to the party screen once the room exists. Both the
 * create button and the invitation list end in CreateRoomFromSend, which sends the request and
 * records it in `entry`. The network manager later reports success or failure, and Take tells
 * whether that answer is still wanted. A friend noted in `invitee` meanwhile gets the party id
 * only after success.
 */
#include "online/party/create_friend_party.h"

#include "core/buttons/brask_button.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/right_tob_bar.h"
#include "core/screens/ui_manager.h"
#include "menu/hub/main_manager.h"
#include "menu/model/account.h"
#include "menu/model/views.h"
#include "online/model/room_protocol.h"
#include "online/model/views.h"
#include "online/party/invite_friends.h"
#include "online/party/multiplayer_friends.h"
#include "online/realtime/brask_network_manager.h"
#include "services/rooms/room_client.h"

namespace online {

using core::Views;
using services::Rooms;

REGISTER_COMPONENT(CreateFriendParty);

void CreateFriendParty::OnEnable()
{
    createButton->Listen(this, &CreateFriendParty::OnCreateButtonClicked);
    createAndInviteButton->Listen(this, &CreateFriendParty::OnCreateAndInviteButtonClicked);
    idInputField.OnValueChanged().Add(
        {WhileEnabled(), [this](const std::string& text) { OnEndInsertID(text); }});
    // The room service refuses an entry while another is on its way: the buttons wait for it.
    const auto check = [this](const auto&...) { CheckButtons(); };
    // These four signals pass different arguments, which the generic lambda ignores; each may
    // change what IsEntering says.
    Rooms().joinedRoom.Add({WhileEnabled(), check});
    Rooms().entryFailed.Add({WhileEnabled(), check});
    Rooms().connectedToMaster.Add({WhileEnabled(), check});
    Rooms().disconnected.Add({WhileEnabled(), check});
}

void CreateFriendParty::OnDisable()
{
    // An answer that arrives after the view is disabled then finds no entry to take.
    entry.Drop();
}

void CreateFriendParty::Init()
{
    Network().screen = online::views::CreateFriendParty;
    id = DrawFriendPartyName();
    // The field does not report this text, so `id` is set by hand above and the buttons are
    // checked below.
    idInputField.SetTextWithoutNotify(id);
    CheckButtons();
}

void CreateFriendParty::OnEndInsertID(const std::string& text)
{
    // Runs at each change of the field, not only when typing ends, so the buttons follow an
    // emptied name at once.
    id = text;
    CheckButtons();
}

void CreateFriendParty::CheckButtons()
{
    const bool canCreate = !id.empty() && !Rooms().IsEntering();
    createButton->MakeInteractable(canCreate);
    createAndInviteButton->MakeInteractable(canCreate);
}

void CreateFriendParty::OnCreateButtonClicked()
{
    CreateRoomFromSend();
}

void CreateFriendParty::OnCreateAndInviteButtonClicked()
{
    if (!menu::Account::SignedIn()) return Views().Show(online::views::ConnectPopup);
    Views().Show(online::views::InviteFriendsMp);
}

bool CreateFriendParty::CreateRoomFromSend()
{
    // Forgets a friend left from an earlier attempt. For the same reason InviteOnceCreated has to
    // be called after this method, not before it.
    invitee.clear();
    if (id.empty()) return false;
    if (!Network().IsConnected()) {
        Views().Show(online::views::ConnectToRealtimePopup);
        return false;
    }
    Network().screen = online::views::CreateFriendParty;
    Network().PublishPlayer();
    // Hidden from the start: a random join must never find it, not even before it is hidden.
    services::rooms::RoomOptions options = CreateRoomOptions(kRoomSize);
    options.IsVisible = false;
    const bool sent = entry.Sent(Rooms().CreateRoom(id, std::move(options)));
    // The request just sent may count as an entry under way, which keeps both buttons off until a
    // signal from OnEnable checks them again.
    CheckButtons();
    return sent;
}

void CreateFriendParty::OnCreatedRoomCrateFriendParty()
{
    // The player backed out while the room was being made: it is left again and nobody is invited.
    if (!entry.Take()) {
        invitee.clear();
        return Rooms().LeaveRoom();
    }
    menu::Hub().partyRightBar->Hide();
    Hide();
    Views().GetViewMp<MultiplayerFriends>(online::views::MpFriends)->CreateRoom(id);
    // Not before: a party whose name was taken would send the friend to somebody else's room.
    if (invitee.empty()) return;
    Views().GetView<InviteFriends>(online::views::InviteFriendsMp)->SentInvitation(invitee);
    invitee.clear();
}

void CreateFriendParty::OnCreateRoomFailedCreateFriendParty(std::string_view message)
{
    // Cleared even when the failure is no longer awaited, so the friend is not carried into a
    // later party; only the toast depends on the entry.
    invitee.clear();
    if (!entry.Take()) return;
    core::ShowToast(message);
}

void CreateFriendParty::OnBackOrLeaveButtonClicked()
{
    // Dropped first, so that a room created after this is left by OnCreatedRoomCrateFriendParty
    // instead of opening the party screen.
    entry.Drop();
    menu::MainManager::ShowTab(menu::views::Main_Multiplayer);
    menu::Hub().partyRightBar->Hide();
    Views().Hide(online::views::InviteFriendsMp);
    Hide();
}

}  // namespace online
