/*
 * Binds the chat view to the group room of the player's clan. Show reads the clan ID each time, so
 * it follows a change of clan.
 */
#include "vorn/ui/clan/clan_chat.h"

#include "vorn/core/vorn_module.h"
#include "vorn/modules/chat/chat_module.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/chat/chat_view.h"

namespace vorn {

REGISTER_COMPONENT(ClanChat);

void ClanChat::OnCreate()
{
    Profile = &VornModule::Get<VornProfileModule>();
    Chat = &VornModule::Get<VornChatModule>();
}

void ClanChat::Show()
{
    IClanScreen::Show();
    chatView->Init(std::shared_ptr<IChat>(Chat->GetOrCreateGroupChatByID(Profile->ClanID())));
}

void ClanChat::BackHandler()
{
    // The view is unbound before the screen is left.
    chatView->Dispose();
    OnBack();
}

}  // namespace vorn
