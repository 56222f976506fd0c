#pragma once

#include <string>

#include "engine/ui/text.h"
#include "vorn/core/records/clan/clan_details.h"
#include "vorn/core/records/clan/results.h"
#include "vorn/ui/clan/clan_pending_list.h"
#include "vorn/ui/clan/clan_pending_row.h"

namespace vorn {

class AvatarDrawer;

/// A player who asks to join the clan, let in or turned away on the spot.
class ClanRequestedUser : public ClanPendingRow {
public:
    void Display(const ClanRequestInfo& request);
    void OnAccept() override;
    void OnDecline() override;

private:
    void OnDisable() override { ProfileID.clear(); }
    void Answered(const VornAcceptDeclineClanRequestResult& result);

    ui::Text displayName;
    engine::Ref<AvatarDrawer> avatar;
    std::string ProfileID;

    SCENE_FIELDS(displayName, avatar)
};

/// The join requests that wait for the player's clan; reloaded each time the screen is switched
/// on.
class ClanRequests : public ClanPendingList<ClanRequestedUser, ClanRequestInfo> {
private:
    void Load() override;
};

}  // namespace vorn
