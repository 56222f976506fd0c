#include <memory>

#include "core/screens/view_componenet.h"
#include "online/social/chat/brask_chat_view.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/chat/chat_module.h"

namespace online {

/// The room that every player shares.
class BraskGloablChat : public core::ViewComponenet {
public:
    void Init() override { EnterChat(); }

private:
    void EnterChat();

    engine::Ref<BraskChatView> chatUI;
    std::shared_ptr<vorn::IChat> ActiveChat;

    SCENE_FIELDS(chatUI)
};

REGISTER_COMPONENT(BraskGloablChat);

void BraskGloablChat::EnterChat()
{
    // The view lets go of the room whenever it is hidden, and binding it again reloads it.
    if (!ActiveChat) {
        ActiveChat =
            vorn::VornModule::Get<vorn::VornChatModule>().GetOrCreateChat(vorn::ChatTitle::GLOBAL);
    }
    chatUI->Dispose();
    chatUI->Init(ActiveChat);
}

}  // namespace online
