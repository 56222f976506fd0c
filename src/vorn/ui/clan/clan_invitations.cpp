/*
 * Lists the invitations to the player and lets each row answer its own. Load requests them with
 * the default constraints, and DrawRow fills a row and then gives it the way back as its
 * AcceptAction. Display has to run before an answer, because accepting and declining both send the
 * ClanID that it stores.
 */
#include "vorn/ui/clan/clan_invitations.h"

#include "vorn/core/config/window_templates.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/clan/clan_module.h"
#include "vorn/ui/clan/clan_avatar_drawer.h"
#include "vorn/ui/clan/clan_replies.h"

namespace vorn {

REGISTER_COMPONENT(ClanInvationResult);
REGISTER_COMPONENT(ProfileInvitations);

void ClanInvationResult::Display(const ClanInvitationInfo& invitation)
{
    ShowPending(invitation.Expires);
    ClanID = invitation.ClanID;
    name.SetLiteral(invitation.ClanEntity.DisplayName);
    avatar->Load(invitation.ClanID, invitation.ClanEntity.Avatar);
}

void ClanInvationResult::OnAccept()
{
    // A row that the list has drawn again since, or has hidden, takes no answer.
    VornModule::Get<VornClanModule>().AcceptInvite(
        ClanID, Requests().Next([this](const VornJoinToClanResult& result) {
            // Only a success hides the row; after a failure it stays and can be answered again.
            if (result.IsSuccess) Self().SetActive(false);
            ShowAnswer(result, "You have successfully join the clan", AcceptAction);
        }));
}

void ClanInvationResult::OnDecline()
{
    // A successful decline just hides the row, with no message.
    VornModule::Get<VornClanModule>().DeclineInvite(
        ClanID, Requests().Next(ShowingErrors<VornDeclineInviteResult>(
                    this, [this](const auto&) { Self().SetActive(false); })));
}

void ProfileInvitations::Load()
{
    VornClan->GetProfileInvitations(
        VornClanConstraints::Default(),
        ShowingList(&VornGetProfileInvationsResult::Invites, &ClanTemplates::ClanInviteResult));
}

void ProfileInvitations::DrawRow(ClanInvationResult& row, const ClanInvitationInfo& invitation)
{
    row.Display(invitation);
    row.AcceptAction = {this, [this] { OnBack(); }};
}

}  // namespace vorn
