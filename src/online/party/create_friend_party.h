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

/// Opens a party under a name that the player can change, alone or with a friend invited.
class CreateFriendParty : public core::ViewComponenetNetwork {
public:
    void Init() override;
    const std::string& GetPartyID() const { return id; }
    /// For the invitation list: false if the request could not be sent.
    bool CreateRoomFromSend();
    /// Sends the friend the party's id once the party exists.
    void InviteOnceCreated(const std::string& friendID) { invitee = friendID; }
    /// The top bar's back action while the tabs of the parties are open.
    void OnBackOrLeaveButtonClicked();

    // From the network manager.
    void OnCreatedRoomCrateFriendParty();
    void OnCreateRoomFailedCreateFriendParty(std::string_view message);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCreateButtonClicked();
    void OnCreateAndInviteButtonClicked();
    void OnEndInsertID(const std::string& text);
    void CheckButtons();

    ui::Input idInputField;
    engine::Ref<core::BraskButton> createButton;
    engine::Ref<core::BraskButton> createAndInviteButton;
    std::string id;
    std::string invitee;  ///< Profile id; empty when nobody is to be invited.
    RoomEntry entry;

    SCENE_FIELDS(idInputField, createButton, createAndInviteButton)
};

}  // namespace online
