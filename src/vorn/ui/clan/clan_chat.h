#pragma once

#include "vorn/ui/clan/clan_screen.h"

namespace vorn {

class ChatView;
class IProfile;
class IVornChat;

/// The clan's own chat room, whose id is the clan's.
class ClanChat : public IClanScreen {
public:
    void Show() override;
    void BackHandler() override;

private:
    void OnCreate() override;

    engine::Ref<ChatView> chatView;
    IProfile* Profile = nullptr;
    IVornChat* Chat = nullptr;

    SCENE_FIELDS(chatView)
};

}  // namespace vorn
