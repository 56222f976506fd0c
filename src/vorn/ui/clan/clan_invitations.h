#pragma once

#include <string>

#include "engine/ui/text.h"
#include "vorn/core/records/clan/clan_details.h"
#include "vorn/ui/clan/clan_pending_list.h"

namespace vorn {

class ClanAvatarDrawer;

/// One clan's invitation to the player, accepted or declined on the spot.
class ClanInvationResult : public engine::Component {
public:
    /// Runs when the player has read that the acceptance succeeded.
    base::Callback<> AcceptAction;

    void Display(const ClanInvitationInfo& invitation);
    void OnAccept();
    void OnDecline();

private:
    ui::Text name;
    ui::Text expires;
    engine::Ref<ClanAvatarDrawer> avatar;
    std::string ClanID;

    SCENE_FIELDS(name, expires, avatar)
    SCENE_OPERATIONS(OnAccept, OnDecline)
};

/// The clans that have invited the player; reloaded each time the screen is switched on.
class ProfileInvitations : public ClanPendingList<ClanInvationResult, ClanInvitationInfo> {
private:
    void Load() override;
    void DrawRow(ClanInvationResult& row, const ClanInvitationInfo& invitation) override;
};

/// A date of the clan screens: local time as "MM/dd/yyyy H:mm".
std::string ClanDateText(base::DateTime utc);

}  // namespace vorn
