/*
 * Fills a form with one clan's details and turns a tap into a join or a join request. Display
 * keeps a copy of the clan, and both handlers take the id from it, so it has to run before either
 * of them. Each answer decides whether the button that was tapped stays.
 */
#include "vorn/ui/clan/clan_info_form.h"

#include "vorn/core/vorn_module.h"
#include "vorn/modules/clan/clan_module.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/clan/clan_avatar_drawer.h"
#include "vorn/ui/clan/clan_replies.h"

namespace vorn {

REGISTER_COMPONENT(ClanInfoForm);

void ClanInfoForm::OnBound()
{
    Clan = &VornModule::Get<VornClanModule>();
    Profile = &VornModule::Get<VornProfileModule>();
}

void ClanInfoForm::Display(const ClanEntity& clanEntity)
{
    // A join or a request about the clan shown before comes too late for this one.
    Requests().Renew();
    ShownClan = clanEntity;
    const bool own = clanEntity.ClanID == Profile->ClanID();
    displayName.SetLiteral(clanEntity.DisplayName);
    description.SetLiteral(clanEntity.Description);
    members.SetLiteral(std::to_string(clanEntity.MembersCount));
    const auto& levelInfo = clanEntity.LevelInfo;
    // A clan without level info, or with info that lacks the number, reads as level 0.
    level.SetLiteral(std::to_string(levelInfo ? levelInfo->Level.value_or(0) : 0));
    // Visibility has a single value, so at most one of the two buttons is on.
    requestButton.SetActive(clanEntity.Visibility == ClanVisibility::BY_REQUEST && !own);
    joinButton.SetActive(clanEntity.Visibility == ClanVisibility::OPEN && !own);
    avatar->Load(clanEntity.ClanID, clanEntity.Avatar);
}

void ClanInfoForm::SendJoinRequest()
{
    Clan->SendJoinRequest(ShownClan.ClanID, Requests().Tie([this](const VornBaseResult& result) {
        requestButton.SetActive(!result.IsSuccess);
        ShowAnswer(result, "Request sent to clan. Waiting for accept");
    }));
}

void ClanInfoForm::JoinHandler()
{
    Clan->JoinToClan(ShownClan.ClanID, Requests().Tie([this](const VornJoinToClanResult& result) {
        // A failure keeps the button for another try.
        joinButton.SetActive(!result.IsSuccess);
        ShowAnswer(result, "You have successfully join the clan");
        if (result.IsSuccess) OnJoin();
    }));
}

}  // namespace vorn
