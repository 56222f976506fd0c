/*
 * Creates, changes, disbands and describes clans. The four setters each check one setting and
 * write it to a clan in memory; Create runs them all on a new clan, and Change runs one on a
 * stored clan, so both keep the same limits. Saving comes after the setters, so a refused setting
 * never reaches the store. The reading functions mostly go through DescribeClan, with constraints
 * that say how much to load.
 */
#include "base/text.h"
#include "base/unicode.h"
#include "server/rules/call.h"
#include "server/rules/clans/membership.h"
#include "server/rules/common/entities.h"
#include "server/rules/common/ids.h"
#include "server/rules/common/owner_data.h"
#include "server/rules/common/player_text.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "server/rules/progress/levels.h"
#include "vorn/core/records/clan/functions.h"
#include "vorn/core/records/json/json_plugin.h"

namespace server {
namespace {

using vorn::FunctionClanRequest;
using vorn::FunctionEmptyResult;
using vorn::FunctionGetClanEntityResult;
using vorn::VornClanConstraints;

// In characters, so a text in any script gets the same length.
constexpr int kMaxDescriptionLength = 500;
// In bytes of the JSON text, which is the form that is stored.
constexpr std::size_t kMaxAvatarBytes = 600;

/// The settings that creating a clan and changing one have in common.
using Settings = vorn::FunctionUpdateClanMetaDataRequest;

/// A clan may always set its own name again, though older clans' names look like it, or the rules
/// of names came after it.
void SetName(const Call& call, store::Clan& clan, const Settings& settings)
{
    // A new clan has an empty name, and without the first test an empty DisplayName would equal it
    // and skip the checks below.
    if (!clan.name.empty() && settings.DisplayName == clan.name) return;
    const std::string name = CheckedName(call.title.chat, settings.DisplayName);
    // Compared once more, now with what CheckedName returned; a match needs no lookup.
    Require(name == clan.name || !store::ClanNameTaken(call.sql, name, clan.id),
            ErrorCode::DISPLAY_NAME_NOT_AVAILABLE, "Another clan has this name, or one like it");
    clan.name = name;
}

void SetDescription(const Call& call, store::Clan& clan, const Settings& settings)
{
    // The text is measured as it was sent, before CheckedText: 500 characters pass and 501 are
    // refused.
    RequireValid(base::CharacterCount(settings.Description) <= kMaxDescriptionLength,
                 "The description is too long");
    clan.description = CheckedText(call.title.chat, settings.Description);
}

void SetVisibility(const Call&, store::Clan& clan, const Settings& settings)
{
    // An enum from a request can hold a number that none of its names stands for; such a value has
    // an empty name here.
    RequireValid(!base::EnumName(settings.Visibility).empty(), "That visibility is unknown");
    clan.visibility = settings.Visibility;
}

void SetAvatar(const Call&, store::Clan& clan, const Settings& settings)
{
    // A request without an avatar stores a default one. The size can be checked only after the
    // conversion, as the limit is on the JSON; a refusal still comes before the caller saves.
    clan.avatar = vorn::JsonPlugin::ToJson(settings.AvatarInfo.value_or(vorn::ClanAvatarInfo{}));
    RequireValid(clan.avatar.size() <= kMaxAvatarBytes, "That avatar is unknown");
}

vorn::FunctionCreateClanResult Create(const Call& call,
                                      const vorn::FunctionCreateClanRequest& request)
{
    // An EntityID may be left empty, but a player cannot found a clan in another's name.
    RequireSelf(call, request.EntityID);
    RequireNoClan(call, call.caller.id);
    const Settings settings{.DisplayName = request.DisplayName,
                            .Description = request.Description,
                            .Visibility = request.Visibility,
                            .AvatarInfo = request.AvatarInfo};
    // The id must be there before the setters run, since SetName hands it to ClanNameTaken.
    store::Clan clan{NewClanID()};
    for (const auto set : {SetName, SetDescription, SetVisibility, SetAvatar}) {
        set(call, clan, settings);
    }
    // The clan is stored before its data, membership and levels, which are all written under its
    // id.
    store::SaveClan(call.sql, clan);
    WriteData(call, clan.id, request.CustomData);
    // The clan has no members yet, so EnterClan counts 0, gives the caller the admin role and
    // posts no join message.
    EnterClan(call, call.caller.id, clan.id);
    BeginLevels(call, clan.id);
    // Described last, so that the reply shows the clan with its founder and custom data in place.
    return {clan.id, clan.id, DescribeClan(call, clan.id, VornClanConstraints::Full())};
}

// The setter is a template argument, so each instance is a plain function that can be registered
// by itself. The request type has room for all the settings, but just the setter's own is used:
// Change<SetAvatar> ignores a DisplayName sent along.
template <auto set>
FunctionEmptyResult Change(const Call& call, const Settings& settings)
{
    RequirePermission(call, settings.ClanID, ClanRolePermission::CHANGE_META_DATA);
    // Dereferenced unchecked: the line above found the caller's membership in this clan, and this
    // relies on no membership outliving its clan.
    store::Clan clan = *store::FindClan(call.sql, settings.ClanID);
    set(call, clan, settings);
    store::SaveClan(call.sql, clan);
    return {};
}

FunctionEmptyResult SetCustomData(const Call& call,
                                  const vorn::FunctionUpdateCustomDataRequest& request)
{
    RequirePermission(call, request.ClanID, ClanRolePermission::CHANGE_META_DATA);
    WriteData(call, request.ClanID, request.UpdateRequest);
    return {};
}

FunctionEmptyResult Disband(const Call& call, const FunctionClanRequest& request)
{
    RequirePermission(call, request.ClanID, ClanRolePermission::DISBAND_CLAN);
    // Members are not taken out through ExitClan, so no leave messages are posted and no heir is
    // sought.
    store::DeleteClan(call.sql, request.ClanID);
    return {};
}

FunctionGetClanEntityResult FindByName(const Call& call, const vorn::FunctionIDRequest& request)
{
    // The ID field carries a name here. Its spacing is evened out first, so that extra spaces do
    // not spoil the match.
    const std::string id = Found(store::ClanNamed(call.sql, base::SingleSpaced(request.ID)),
                                 ErrorCode::CLAN_NOT_FOUND);
    return {DescribeClan(call, id, VornClanConstraints::Full())};
}

FunctionGetClanEntityResult GetEntity(const Call& call, const vorn::GetClanEntityRequest& request)
{
    return {DescribeClan(call, request.ClanID, request.Constraints)};
}

FunctionGetClanEntityResult GetClanOfProfile(const Call& call,
                                             const vorn::GetClanEntityRequest& request)
{
    // Goes by the subject and not the caller, so it can answer for another player. One without a
    // clan gets the same refusal as an unknown clan.
    const auto member =
        Found(store::FindMembership(call.sql, call.subjectID), ErrorCode::CLAN_NOT_FOUND);
    return {DescribeClan(call, member.clanID, request.Constraints)};
}

vorn::VornGetClanFullInfoResult GetFullInfo(const Call& call, const FunctionClanRequest& request)
{
    // Both must be asked for: the reply below copies the description and dereferences ClanData.
    auto wanted = VornClanConstraints::Default();
    wanted.LoadDescription = wanted.LoadClanData = true;
    const vorn::ClanEntity clan = DescribeClan(call, request.ClanID, wanted);
    return {{.IsSuccess = true},
            {.ClanID = clan.ClanID,
             .ClanGroupID = clan.ClanID,
             .DisplayName = clan.DisplayName,
             .Description = clan.Description,
             .MembersCount = clan.MembersCount,
             .LevelInfo = LevelOf(call, clan.ClanID),
             .AvatarInfo = clan.Avatar,
             .Visibility = clan.Visibility,
             .RolesList = call.title.clans.RoleList,
             .CustomData = clan.ClanData->Data}};
}

vorn::FunctionCustomDataResult GetCustomData(const Call& call, const FunctionClanRequest& request)
{
    return {request.ClanID, ReadClanData(call, RequireClan(call, request.ClanID).id)};
}

vorn::LevelInfo GetLevel(const Call& call, const FunctionClanRequest& request)
{
    return LevelOf(call, RequireClan(call, request.ClanID).id);
}

vorn::FunctionAddExpirienceResult AddClanExperience(const Call& call,
                                                    const vorn::FunctionAddClanExpRequest& request)
{
    return AddExperience(call, RequireMember(call, request.ClanID).clanID, request.ExpToAdd);
}

}  // namespace

void AddClanOperations(Operations& operations)
{
    operations.Writes(functions::CreateClanMethod, Create);
    operations.Writes(functions::UpdateClanDisplayNameMethod, Change<SetName>);
    operations.Writes(functions::UpdateClanDescriptionMethod, Change<SetDescription>);
    operations.Writes(functions::UpdateClanVisibilityMethod, Change<SetVisibility>);
    operations.Writes(functions::UpdateClanAvatarMethod, Change<SetAvatar>);
    operations.Writes(functions::UpdateClanCustomDataMethod, SetCustomData);
    operations.Writes(functions::DisbandClanMethod, Disband);
    operations.Writes(functions::AddExperienceToClanMethod, AddClanExperience);
    // The lookups from here on are open to Anyone. The writes above keep the default subject and
    // check the caller inside each function.
    operations.Reads(functions::FindClanMethod, FindByName, Subject::Anyone);
    operations.Reads(functions::GetClanEntityMethod, GetEntity, Subject::Anyone);
    operations.Reads(functions::GetClanOfProfileMethod, GetClanOfProfile, Subject::Anyone);
    operations.Reads(functions::GetClanFullInformationMethod, GetFullInfo, Subject::Anyone);
    operations.Reads(functions::GetClanCustomDataMethod, GetCustomData, Subject::Anyone);
    operations.Reads(functions::GetClanExperienceMethod, GetLevel, Subject::Anyone);
}

}  // namespace server
