#include "vorn/ui/clan/clan_general.h"

#include "vorn/core/vorn_module.h"
#include "vorn/modules/clan/clan_module.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/clan/clan_avatar_drawer.h"
#include "vorn/ui/clan/clan_replies.h"

namespace vorn {

REGISTER_COMPONENT(ClanMetaIcon);
REGISTER_COMPONENT(ClanGeneral);

void ClanMetaIcon::Init(const ClanEntity& clanEntity)
{
    displayName.SetLiteral(clanEntity.DisplayName);
    if (avatar) avatar->Load(clanEntity.ClanID, clanEntity.Avatar);
}

void ClanGeneral::OnBound()
{
    Clan = &VornModule::Get<VornClanModule>();
}

void ClanGeneral::Load(bool existInClan)
{
    for (const engine::Object& button :
         {leaveIcon, members, requestsIcon, clanMeta, disband, chat, inventory, tasks}) {
        button.SetActive(existInClan);
    }
    createIcon.SetActive(!existInClan);
    Profile = &VornModule::Get<VornProfileModule>();
    if (existInClan && Profile->ClanEntity()) {
        clanMeta.GetComponent<ClanMetaIcon>()->Init(*Profile->ClanEntity());
    }
}

void ClanGeneral::LeaveClanHandler()
{
    PopupViewer().ShowYesNoPopup({"Warning",
                                  "Are you sure you want to leave the clan?",
                                  {this, [this] {
                                       Clan->LeaveClan(ShowingErrors<VornBaseResult>(
                                           this, [this](const auto&) { Load(false); }));
                                   }}});
}

void ClanGeneral::DisbandClanHandler()
{
    PopupViewer().ShowYesNoPopup({"Warning",
                                  "Are you sure you want to disband the clan?",
                                  {this, [this] {
                                       Clan->DisbandClan(ShowingErrors<VornBaseResult>(
                                           this, [this](const auto&) { Load(false); }));
                                   }}});
}

}  // namespace vorn
