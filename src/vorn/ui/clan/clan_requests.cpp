/*
 * Draws a clan's join requests, one to a row, and sends the player's answer from the row itself.
 * ClanRequests asks for the list, and its base class spawns the rows and hands them their records.
 * A row keeps its record's ProfileID, which accepting and declining both send, and both end in
 * Answered.
 */
#include "vorn/ui/clan/clan_requests.h"

#include "vorn/core/config/window_templates.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/clan/clan_module.h"
#include "vorn/ui/avatars/avatar_drawer.h"
#include "vorn/ui/clan/clan_replies.h"

namespace vorn {

REGISTER_COMPONENT(ClanRequestedUser);
REGISTER_COMPONENT(ClanRequests);

void ClanRequestedUser::Display(const ClanRequestInfo& request)
{
    // Goes first: it drops answers still due for the record shown before, which could otherwise
    // hide the row of the new one.
    ShowPending(request.Expires);
    ProfileID = request.ProfileID;
    displayName.SetLiteral(request.ProfileEntity.DisplayName);
    avatar->LoadProfileAvatar(ProfileID, request.ProfileEntity.Avatar);
    avatar->SetClickable(ProfileID);
    avatar->DrawOnlineStatus(request.ProfileEntity.OnlineStatus);
}

void ClanRequestedUser::Answered(const VornAcceptDeclineClanRequestResult& result)
{
    if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
    // Takes the row away without loading the list again; after a failure it stays, to be answered
    // once more.
    Self().SetActive(false);
}

void ClanRequestedUser::OnAccept()
{
    VornModule::Get<VornClanModule>().AcceptProfileJoinRequest(
        ProfileID, Requests().Next(this, &ClanRequestedUser::Answered));
}

void ClanRequestedUser::OnDecline()
{
    VornModule::Get<VornClanModule>().DeclineProfileJoinRequest(
        ProfileID, Requests().Next(this, &ClanRequestedUser::Answered));
}

void ClanRequests::Load()
{
    VornClan->GetClanJoinRequestsList(VornProfileConstraints::Default(),
                                      ShowingList(&VornGetClanJoinRequestListResult::RequestList,
                                                  &ClanTemplates::ClanRequestedUser));
}

}  // namespace vorn
