/*
 * Lists the clan's members and carries out kicks and role changes. Show loads the members and
 * pairs each with the roles on offer to make the rows. A row only asks the player and then passes
 * its profile id to the ClanMembers above it, which sends the request and, on success, edits the
 * scroller's entry with that id.
 */
#include "vorn/ui/clan/clan_members.h"

#include "vorn/core/config/window_templates.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/clan/clan_module.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/avatars/avatar_drawer.h"
#include "vorn/ui/clan/clan_replies.h"

namespace vorn {

REGISTER_COMPONENT(ClanMembersScroller);
REGISTER_COMPONENT(ClanMemberUI);
REGISTER_COMPONENT(ClanMembers);

void ClanMemberUI::OnBound()
{
    Profile = &VornModule::Get<VornProfileModule>();
}

void ClanMemberUI::Display(const ClanMemberUIRequest& request)
{
    Roles = request.AvailableRoles;
    ClanMember = request.ClanMember;
    ProfileID = ClanMember.ProfileID;
    RoleID = ClanMember.RoleID;
    // The player's own row offers neither a kick nor a role change.
    const bool own = ProfileID == Profile->ProfileID();
    kickBtn.SetActive(!own);
    changeRoleBtn.SetActive(!own);
    clanRole.SetLiteral(ClanMember.RoleName);
    const ProfileEntity& profile = ClanMember.ProfileEntity;
    displayName.SetLiteral(profile.DisplayName);
    // The level record and its number are both optional; if either is missing, the default title
    // gives "Level 0".
    level.SetLiteral(levelTitle +
                     std::to_string(profile.Level ? profile.Level->Level.value_or(0) : 0));
    avatar->LoadProfileAvatar(ProfileID, profile.Avatar.value_or(AvatarInfo{}));
    avatar->SetClickable(ProfileID);
    avatar->DrawOnlineStatus(profile.OnlineStatus);
}

void ClanMemberUI::KickHandler()
{
    // Copied because ProfileID is overwritten when the row displays another member and cleared
    // when it is disabled, and both can happen while the popup is open.
    const std::string id = ProfileID;
    PopupViewer().ShowYesNoPopup({"Warning",
                                  "Are you sure you want to remove this member?",
                                  {this, [this, id] {
                                       // Looked up when the player confirms; without a ClanMembers
                                       // above the row, nothing is sent.
                                       if (const auto members =
                                               Self().GetComponentInParent<ClanMembers>())
                                           members->Kick(id);
                                   }}});
}

void ClanMemberUI::ChangeRoleHandler()
{
    // Fixed before the popup opens, for the same reason as in KickHandler.
    const std::string id = ProfileID;
    PopupViewer().ShowChangeRolePopup(
        {RoleID, Roles, {this, [this, id](const std::string& roleID) {
                             if (const auto members = Self().GetComponentInParent<ClanMembers>())
                                 members->ChangeRole(id, roleID);
                         }}});
}

void ClanMembers::OnCreate()
{
    VornClan = &VornModule::Get<VornClanModule>();
    Profile = &VornModule::Get<VornProfileModule>();
}

const std::string& ClanMembers::ClanID() const
{
    // Asked of the profile on each call and not stored, so each load uses the clan that the
    // profile names at that moment.
    return Profile->ClanID();
}

void ClanMembers::Show()
{
    IClanScreen::Show();
    // Hides the rows of an earlier load at once, so that they don't stand in for the new list
    // while it loads or if it fails.
    scroller->HideAll();
    VornClan->GetClanMemberships(
        ClanID(), VornProfileConstraints::Default(),
        scroller->Area().Read(Requests(), [this](const VornGetClanMembersResult& result) {
            if (!result.IsSuccess)
                return PopupViewer().ShowLoadError(scroller->Area(), result.Error);
            std::vector<ClanMemberUIRequest> rows;
            // Each row carries its own copy of the roles, which lets ChangeRoleHandler open its
            // popup from the row alone.
            for (const vorn::ClanMember& member : result.Members)
                rows.push_back({member, result.AvailableRoles});
            scroller->Spawn(engine::Template::Load(VornScriptable::Get<ClanTemplates>().ClanMember),
                            rows);
        }));
}

void ClanMembers::Kick(const std::string& profileID)
{
    VornClan->KickClanMember(profileID,
                             Requests().Tie([this, profileID](const VornBaseResult& result) {
                                 if (!result.IsSuccess)
                                     return PopupViewer().ShowFabError(*result.Error);
                                 // The id is captured by value, since the parameter is a reference
                                 // that may be gone when the answer comes.
                                 scroller->Remove(profileID);
                             }));
}

void ClanMembers::ChangeRole(const std::string& profileID, const std::string& roleID)
{
    VornClan->ChangeMemberRole(
        profileID, roleID, Requests().Tie([this, profileID](const VornChangeRoleResult& result) {
            if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
            scroller->Update(profileID, [&](ClanMemberUIRequest& row) {
                // The role is taken from the answer and not from the requested roleID. The id goes
                // to the next role popup, and the name is what the row displays.
                row.ClanMember.RoleID = result.NewRole.RoleID;
                row.ClanMember.RoleName = result.NewRole.DisplayName;
            });
        }));
}

}  // namespace vorn
