/*
 * Shows the clan screen's entry page, with one set of buttons for a member and a create button for
 * a player without a clan. Refresh asks the backend for the player's clan, and OnOwnClan passes
 * the answer to the clan and profile modules before Load sets the buttons. Leaving or disbanding
 * asks for a yes first, and then Load switches to the page without a clan.
 */
#include "vorn/ui/clan/clan_general.h"

#include "vorn/core/vorn_module.h"
#include "vorn/modules/clan/clan_module.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/clan/clan_avatar_drawer.h"
#include "vorn/ui/clan/clan_replies.h"
#include "vorn/ui/popups/popup_viewer.h"

namespace vorn {

REGISTER_COMPONENT(ClanMetaIcon);
REGISTER_COMPONENT(ClanGeneral);

void ClanMetaIcon::Init(const ClanEntity& clanEntity)
{
    displayName.SetLiteral(clanEntity.DisplayName);
    // The avatar is optional; without it just the name is shown.
    if (avatar) avatar->Load(clanEntity.ClanID, clanEntity.Avatar);
}

void ClanGeneral::OnBound()
{
    Clan = &VornModule::Get<VornClanModule>();
    Profile = &VornModule::Get<VornProfileModule>();
}

void ClanGeneral::Refresh()
{
    Clan->GetClanOfProfile(Profile->ProfileID(), VornClanConstraints::Default(),
                           card.Read(Requests(), this, &ClanGeneral::OnOwnClan));
}

void ClanGeneral::OnOwnClan(const VornGetClanEntityResult& result)
{
    // The backend tells a player outside any clan by this error: that is an answer, not a fault.
    const bool outside =
        !result.IsSuccess && result.Error && result.Error->VornCode == ErrorCode::CLAN_NOT_FOUND;
    // Any other failure ends here, so the modules keep the clan they knew.
    if (!result.IsSuccess && !outside) return PopupViewer().ShowLoadError(card, result.Error);
    // A successful answer without a clan counts as outside too, and then the ID below is empty.
    const std::optional<ClanEntity> clan = outside ? std::nullopt : result.ClanEntity;
    const std::string clanID = clan ? clan->ClanID : std::string();
    auto& clans = VornModule::Get<VornClanModule>();
    // The role is the backend's to check; a clan other than the one known keeps none here.
    const std::string roleID = clanID == clans.CurrentClanID() ? clans.CurrentRoleID() : "";
    // Both modules are told before Load runs, because Load takes the clan that it draws from the
    // profile module, not from this answer.
    clans.ParseClanInfo(clanID, roleID, clan);
    VornModule::Get<VornProfileModule>().ParseClanInfo(clanID, clan);
    card.Answered(!clan);
    Load(clan.has_value());
}

void ClanGeneral::Load(bool existInClan)
{
    for (const engine::Object& button :
         {leaveIcon, members, requestsIcon, clanMeta, disband, chat, inventory, tasks}) {
        button.SetActive(existInClan);
    }
    // The reverse of the buttons above, so creating a clan is offered only outside one.
    createIcon.SetActive(!existInClan);
    // The header is filled only when the profile module holds a clan, as the flag alone does not
    // prove that there is one to read.
    if (existInClan && Profile->ClanEntity()) {
        clanMeta.GetComponent<ClanMetaIcon>()->Init(*Profile->ClanEntity());
    }
}

void ClanGeneral::LeaveClanHandler()
{
    PopupViewer().ShowYesNoPopup({"Warning",
                                  "Are you sure you want to leave the clan?",
                                  {this, [this] {
                                       // The page changes in the callback, not on the tap, so the
                                       // member's buttons stay while the request is under way.
                                       Clan->LeaveClan(
                                           ShowingErrors<VornBaseResult>(this, [this](const auto&) {
                                               card.Empty();
                                               Load(false);
                                           }));
                                   }}});
}

void ClanGeneral::DisbandClanHandler()
{
    PopupViewer().ShowYesNoPopup({"Warning",
                                  "Are you sure you want to disband the clan?",
                                  {this, [this] {
                                       Clan->DisbandClan(
                                           ShowingErrors<VornBaseResult>(this, [this](const auto&) {
                                               // The card is marked empty along with the buttons,
                                               // as the clan that it showed is gone.
                                               card.Empty();
                                               Load(false);
                                           }));
                                   }}});
}

}  // namespace vorn
