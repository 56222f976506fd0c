#include "vorn/modules/clan/clan_module.h"

#include "vorn/core/records/clan/clan_meta_data.h"
#include "vorn/economy/items/items_module.h"
#include "vorn/modules/clan/fab_clan.h"
#include "vorn/modules/profile/profile_module.h"

namespace vorn {
namespace {

Completion<FunctionGetClanEntityResult> ReportEntity(Completion<VornGetClanEntityResult> done)
{
    return [done](const FunctionGetClanEntityResult& reply) {
        Succeed(done, {.ClanEntity = reply.ClanEntity});
    };
}

}  // namespace

void VornClanModule::Init()
{
    fabClan = &FabExecuter::Get<FabClan>();
    profile = &Get<VornProfileModule>();
    items = &Get<VornItemsModule>();
}

void VornClanModule::ParseClanInfo(const std::string& clanID, const std::string& roleID,
                                   const std::optional<ClanEntity>& entity)
{
    currentClanID = clanID;
    currentRoleID = roleID;
    currentClanEntity = entity;
}

void VornClanModule::SetMembership(const std::string& clanID, const std::string& roleID,
                                   const std::optional<ClanEntity>& entity)
{
    profile->ParseClanInfo(clanID, entity);
    ParseClanInfo(clanID, roleID, entity);
}

void VornClanModule::CreateClan(const VornCreateClanRequest& request,
                                Completion<VornCreateClanResult> done)
{
    const auto onReply = [this, asker = profile->ProfileID(),
                          done](const FunctionCreateClanResult& reply) {
        const auto result = Succeeded<VornCreateClanResult>(
            {.ClanID = reply.ClanID, .GroupID = reply.GroupID, .ClanEntity = reply.ClanEntity});
        if (!profile->IsOwn(asker)) return done(result);
        SetMembership(reply.ClanID, ClanMetaData::AdminRoleID, reply.ClanEntity);
        done(result);
        OnCreateClan(result);
    };
    fabClan->CreateClan(profile->ProfileID(), profile->EntityID(), request, {this, onReply},
                        FailWith(done));
}

void VornClanModule::SearchClanByName(const std::string& name,
                                      Completion<VornGetClanEntityResult> done)
{
    fabClan->SearchClan(name, ReportEntity(done), FailWith(done));
}

void VornClanModule::GetClanEntity(const std::string& clanID,
                                   const std::optional<VornClanConstraints>& constraints,
                                   Completion<VornGetClanEntityResult> done)
{
    fabClan->GetClanEntity(clanID, constraints, ReportEntity(done), FailWith(done));
}

void VornClanModule::GetClanOfProfile(const std::string& profileID,
                                      const std::optional<VornClanConstraints>& constraints,
                                      Completion<VornGetClanEntityResult> done)
{
    fabClan->GetClanOfProfile(profileID, constraints, ReportEntity(done), FailWith(done));
}

void VornClanModule::GetClanFullInformation(const std::string& clanID,
                                            Completion<VornGetClanFullInfoResult> done)
{
    const auto onReply = [done](const VornGetClanFullInfoResult& reply) {
        Succeed(done, {.Info = reply.Info});
    };
    fabClan->GetClanFullInfo(clanID, onReply, FailWith(done));
}

void VornClanModule::UpdateClanDisplayName(const std::string& name, Completion<VornBaseResult> done)
{
    const auto edit = [name](ClanEntity& clan) { clan.DisplayName = name; };
    fabClan->UpdateDisplayName(profile->ProfileID(), profile->ClanID(), name,
                               EditCachedClan(edit, done), FailWith(done));
}

void VornClanModule::UpdateClanDescription(const std::string& description,
                                           Completion<VornBaseResult> done)
{
    const auto edit = [description](ClanEntity& clan) { clan.Description = description; };
    fabClan->UpdateDescription(profile->ProfileID(), profile->ClanID(), description,
                               EditCachedClan(edit, done), FailWith(done));
}

void VornClanModule::UpdateClanAvatar(const ClanAvatarInfo& avatar, Completion<VornBaseResult> done)
{
    const auto edit = [avatar](ClanEntity& clan) { clan.Avatar = avatar; };
    fabClan->UpdateAvatar(profile->ProfileID(), profile->ClanID(), avatar,
                          EditCachedClan(edit, done), FailWith(done));
}

void VornClanModule::UpdateClanVisibility(ClanVisibility visibility,
                                          Completion<VornBaseResult> done)
{
    const auto edit = [visibility](ClanEntity& clan) { clan.Visibility = visibility; };
    fabClan->UpdateVisibility(profile->ProfileID(), profile->ClanID(), visibility,
                              EditCachedClan(edit, done), FailWith(done));
}

Completion<FunctionEmptyResult> VornClanModule::EditCachedClan(
    std::function<void(ClanEntity&)> edit, Completion<VornBaseResult> done)
{
    const auto onReply = [this, clanID = profile->ClanID(), edit,
                          done](const FunctionEmptyResult&) {
        if (clanID == currentClanID && currentClanEntity) {
            edit(*currentClanEntity);
            profile->ParseClanInfo(clanID, currentClanEntity);
        }
        Succeed(done);
    };
    return {this, onReply};
}

void VornClanModule::UpdateClanCustomData(const std::string& clanID,
                                          const base::OrderedMap<std::string, std::string>& entries,
                                          Completion<VornBaseResult> done)
{
    fabClan->UpdateCustomData(profile->ProfileID(), clanID, entries, SucceedWith(done),
                              FailWith(done));
}

void VornClanModule::GetClanCustomData(const std::string& clanID,
                                       Completion<VornGetClanCustomDataResult> done)
{
    const auto onReply = [clanID, done](const FunctionCustomDataResult& reply) {
        Succeed(done, {.ClanID = clanID, .CustomData = reply.CustomData});
    };
    fabClan->GetCustomData(profile->ProfileID(), clanID, onReply, FailWith(done));
}

}  // namespace vorn
