#pragma once

#include <string>

#include "engine/ui/text.h"
#include "vorn/core/records/clan/clan_details.h"
#include "vorn/ui/clan/clan_pending_list.h"
#include "vorn/ui/clan/clan_pending_row.h"

namespace vorn {

class ClanAvatarDrawer;

/// One clan's invitation to the player, accepted or declined on the spot.
class ClanInvationResult : public ClanPendingRow {
public:
    /// Runs when the player has read that the acceptance succeeded.
    base::Callback<> AcceptAction;

    void Display(const ClanInvitationInfo& invitation);
    void OnAccept() override;
    void OnDecline() override;

private:
    ui::Text name;
    engine::Ref<ClanAvatarDrawer> avatar;
    std::string ClanID;

    SCENE_FIELDS(name, avatar)
};

/// The clans that have invited the player; reloaded each time the screen is switched on.
class ProfileInvitations : public ClanPendingList<ClanInvationResult, ClanInvitationInfo> {
private:
    void Load() override;
    void DrawRow(ClanInvationResult& row, const ClanInvitationInfo& invitation) override;
};

}  // namespace vorn
