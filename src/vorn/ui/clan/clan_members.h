#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "vorn/core/records/clan/clan_details.h"
#include "vorn/ui/clan/clan_screen.h"
#include "vorn/ui/scroll/preload_scroller.h"

namespace vorn {

class AvatarDrawer;
class IClan;
class IProfile;

/// A member row's data: the member, and the roles that a member may be given.
struct ClanMemberUIRequest {
    vorn::ClanMember ClanMember;
    std::vector<ClanRoleInfo> AvailableRoles;
};

inline const std::string& MemberID(const ClanMemberUIRequest& row)
{
    return row.ClanMember.ProfileID;
}

/// The clan's members, by profile id.
class ClanMembersScroller : public PreloadScroller<ClanMemberUIRequest, &MemberID> {
    float DeltaToPreload() const override { return 0.7f; }
};

/// A member of the clan with their role and level. Other members' rows kick them or change their
/// role; the backend decides whether the player may.
class ClanMemberUI : public IScrollableItem<ClanMemberUIRequest> {
public:
    void Display(const ClanMemberUIRequest& request) override;
    void KickHandler();
    void ChangeRoleHandler();

private:
    void OnBound() override;
    void OnDisable() override { ProfileID.clear(); }

    ui::Text displayName;
    ui::Text clanRole;
    ui::Text level;
    engine::Object kickBtn;
    engine::Object changeRoleBtn;
    engine::Ref<AvatarDrawer> avatar;
    std::string levelTitle = "Level ";
    IProfile* Profile = nullptr;
    std::string ProfileID;
    std::string RoleID;
    std::vector<ClanRoleInfo> Roles;
    vorn::ClanMember ClanMember;

    SCENE_FIELDS(displayName, clanRole, level, kickBtn, changeRoleBtn, avatar)
    OPTIONAL_SCENE_FIELDS(levelTitle)
    SCENE_OPERATIONS(KickHandler, ChangeRoleHandler)
};

/// The clan's members; reloaded each time the screen is shown. A kick or a role change, answered
/// after the screen was shown again, is left to the list that the new load brings.
class ClanMembers : public IClanScreen {
public:
    void Show() override;
    /// Removes the member from the list once the backend agrees.
    void Kick(const std::string& profileID);
    /// Gives the member the role once the backend agrees.
    void ChangeRole(const std::string& profileID, const std::string& roleID);

private:
    void OnCreate() override;
    const std::string& ClanID() const;

    engine::Ref<ClanMembersScroller> scroller;
    IProfile* Profile = nullptr;
    IClan* VornClan = nullptr;

    SCENE_FIELDS(scroller)
};

}  // namespace vorn
