#pragma once

#include <string>
#include <string_view>

#include "core/screens/view_componenet_network.h"
#include "engine/ui/value_controls.h"
#include "online/realtime/room_entry.h"

namespace core {
class BraskButton;
}

namespace online {

/// Joins a friend's party by the name that the friend gave.
class JoinFriendParty : public core::ViewComponenetNetwork {
public:
    void Init() override;
    /// The top bar's back action while this tab is open.
    void OnBackOrLeaveButtonClicked();

    // From the network manager.
    void OnJoinedRoomFriendParty();
    void OnJoinRoomFailedFreindParty(std::string_view message);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEndInsertID(const std::string& text);
    void CheckJoinButton();
    void OnJoinButtonClicked();

    ui::Input idInputField;
    engine::Ref<core::BraskButton> joinButton;
    std::string id;
    RoomEntry entry;

    SCENE_FIELDS(idInputField, joinButton)
};

}  // namespace online
