/*
 * Lists friends and sends one of them the id of a new party. A row's button asks the create view
 * for a room and leaves the friend's profile id there. When the room exists, that view calls
 * SentInvitation, by which time this list has already been hidden.
 */
#include "online/party/invite_friends.h"

#include "base/log.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "online/model/views.h"
#include "online/party/create_friend_party.h"
#include "online/social/load_failure.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/chat/chat_module.h"
#include "vorn/ui/friends/friends_section.h"

namespace online {

using core::Views;

REGISTER_COMPONENT(InviteFriends);
REGISTER_COMPONENT(BraskFriendMp);

namespace {

CreateFriendParty& CreateView()
{
    return *Views().GetViewMp<CreateFriendParty>(online::views::CreateFriendParty);
}

}  // namespace

void InviteFriends::OnEnable()
{
    closeButton->AddListener({WhileEnabled(), [this] { Hide(); }});
}

void InviteFriends::Init()
{
    // Clears what an earlier display left before the section is filled again.
    CloseSection();
    // Set before Display, so that a failure of the load it starts finds its handler.
    section->SetLoadErrorAction(&ShowLoadFailure);
    section->Self().SetActive(true);
    section->Display();
}

void InviteFriends::Hide()
{
    CloseSection();
    Chat.reset();
    ViewComponenet::Hide();
}

void InviteFriends::CloseSection()
{
    section->Clean();
    section->Hide();
}

void InviteFriends::SentInvitation(const std::string& friendID)
{
    // Kept in a member so that the chat outlives this call while the send is answered through a
    // callback. Another invitation replaces it, and Hide releases it.
    Chat =
        vorn::VornModule::Get<vorn::VornChatModule>().GetOrCreatePrivateChatWithProfile(friendID);
    vorn::VornSendTextMessageRequest request;
    request.MessageBody = core::Player().GetProfile().playerName +
                          " invited you to a race. Party id is " + CreateView().GetPartyID();
    Chat->SendMessage(request, {this, [](const vorn::VornSendChatMessageResult& result) {
                                    // Error is read only for a failed send; the player sees
                                    // neither outcome here.
                                    base::log::Info("Party invitation: {}",
                                                    result.IsSuccess ? std::string("Success")
                                                                     : result.Error->Message);
                                }});
}

void BraskFriendMp::OnEnable()
{
    BraskFriendUI::OnEnable();
    sendButton->AddListener({WhileEnabled(), [this] { OnSendButtonClicked(); }});
}

void BraskFriendMp::OnSendButtonClicked()
{
    // When no request went out, the list stays open and no friend is noted.
    if (!CreateView().CreateRoomFromSend()) return;
    // Has to follow CreateRoomFromSend, which clears the noted friend at its start.
    CreateView().InviteOnceCreated(CurrentFriend.ProfileID);
    Views().Hide(online::views::InviteFriendsMp);
}

}  // namespace online
