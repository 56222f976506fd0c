/*
 * Translates each profile operation into a single backend request and passes the caller's two
 * handlers on untouched. Account lookups go through `Call` with a service endpoint, everything
 * else through `Execute` with an `AzureFunctions` method. No input is checked, no reply is stored
 * and no event is raised here, so those duties stay with the caller. Request fields in plain
 * braces are matched by position, which makes their order part of the contract with the request
 * types.
 */
#include "vorn/modules/profile/fab_profile.h"

namespace vorn {

void FabProfile::GetUserAccountInfo(const std::string& profileID,
                                    Completion<services::AccountInfo> onReply, OnFailed onFailed)
{
    Call(services::endpoints::kGetAccount, {profileID}, onReply, onFailed);
}

void FabProfile::GetCombinedAccountInfo(const std::string& profileID,
                                        Completion<services::AccountInfo> onReply,
                                        OnFailed onFailed)
{
    // Sends the same request as GetUserAccountInfo, so neither of the two brings back more than
    // the other.
    Call(services::endpoints::kGetAccount, {profileID}, onReply, onFailed);
}

void FabProfile::UpdateUserDisplayName(const std::string& profileID, const std::string& displayName,
                                       bool profanityCheck, Completion<FunctionEmptyResult> onReply,
                                       OnFailed onFailed)
{
    // The name is not filtered here; the flag merely travels with it. The inner braces fill the
    // leading profile part of the request, and the name and flag follow in field order.
    Execute(AzureFunctions::UpdateProfileDisplayNameMethod,
            {{profileID}, displayName, profanityCheck}, onReply, onFailed);
}

void FabProfile::DeleteAccount(Completion<FunctionEmptyResult> onReply, OnFailed onFailed)
{
    // The request is empty: no profile ID goes out, so a caller cannot choose here whose account
    // is meant.
    Execute(AzureFunctions::DeleteAccountMethod, {}, onReply, onFailed);
}

void FabProfile::AddPlayerExpirience(const std::string& profileID, int expToAdd,
                                     Completion<FunctionAddExpirienceResult> onReply,
                                     OnFailed onFailed)
{
    // The amount is sent as given, zero and negative values included.
    Execute(AzureFunctions::AddExperienceToPlayerMethod, {{profileID}, expToAdd}, onReply,
            onFailed);
}

void FabProfile::GetProfileExpirienceDetail(const std::string& profileID,
                                            Completion<LevelInfo> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetProfileExperienceMethod, {profileID}, onReply, onFailed);
}

void FabProfile::GetLevelTable(const std::string& profileID, Completion<LevelTable> onReply,
                               OnFailed onFailed)
{
    // The key tells the backend which title data to read the table from, so it has to match the
    // key the table is stored under.
    Execute(AzureFunctions::GetProfileLevelTableMethod, {{profileID}, TitleKeys::LevelTitleDataKey},
            onReply, onFailed);
}

void FabProfile::GetProfileDetail(const std::string& profileID,
                                  const std::optional<VornProfileConstraints>& constraints,
                                  Completion<ProfileEntity> onReply, OnFailed onFailed)
{
    // The empty braces in the middle leave the second field at its default, since the profile is
    // looked up by ID. They must stay, or `constraints` would be matched with the wrong field.
    Execute(AzureFunctions::GetProfileDetailMethod, {{profileID}, {}, constraints}, onReply,
            onFailed);
}

void FabProfile::GetProfileDetailByDisplayName(
    const std::string& displayName, const std::optional<VornProfileConstraints>& constraints,
    Completion<ProfileEntity> onReply, OnFailed onFailed)
{
    // Naming the fields leaves the others at their defaults, so no profile ID is sent with the
    // display name.
    Execute(AzureFunctions::GetProfileDetailByDisplayNameMethod,
            {.DisplayName = displayName, .Constraints = constraints}, onReply, onFailed);
}

void FabProfile::GetProfilesDetails(const std::vector<std::string>& profileIDs,
                                    const std::optional<VornProfileConstraints>& constraints,
                                    Completion<FunctionProfilesResult> onReply, OnFailed onFailed)
{
    // The whole list travels in one request; an empty list is sent too, not answered locally.
    Execute(AzureFunctions::GetProfilesDetailsMethod,
            {.ProfilesIDs = profileIDs, .Constraints = constraints}, onReply, onFailed);
}

void FabProfile::SetProfileData(const std::string& profileID, const std::string& key,
                                const std::string& value, Completion<FunctionEmptyResult> onReply,
                                OnFailed onFailed)
{
    // Key and value are both strings, so swapping them would compile and store the entry the wrong
    // way round.
    Execute(AzureFunctions::SetProfilesDataMethod, {{profileID}, key, value}, onReply, onFailed);
}

void FabProfile::SetProfileData(const std::string& profileID,
                                const base::OrderedMap<std::string, std::string>& dataSet,
                                Completion<FunctionEmptyResult> onReply, OnFailed onFailed)
{
    // Uses a method of its own that takes the whole map, rather than repeating the single-entry
    // call for each pair.
    Execute(AzureFunctions::SetProfilesMultiplyDataMethod, {{profileID}, dataSet}, onReply,
            onFailed);
}

void FabProfile::GetProfileData(const std::string& profileID, const std::vector<std::string>& keys,
                                Completion<services::PlayerData> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetProfilesDataMethod, {{profileID}, keys}, onReply, onFailed);
}

void FabProfile::UpdateProfileOnlineState(const std::string& profileID, int thresholdMilliseconds,
                                          Completion<FunctionEmptyResult> onReply,
                                          OnFailed onFailed)
{
    // OnlineStatusProcessor compares this method's name with the calls it observes, to keep an
    // update from triggering another one. Sending the update through a different method would slip
    // past that test.
    Execute(AzureFunctions::UpdateProfileOnlineStateMethod, {{profileID}, thresholdMilliseconds},
            onReply, onFailed);
}

void FabProfile::BanProfile(const std::string& profileID, const std::string& reason,
                            std::uint32_t hours, Completion<BanDetail> onReply, OnFailed onFailed)
{
    // Reason and hours are matched by position after the profile part.
    Execute(AzureFunctions::BanProfileMethod, {{profileID}, reason, hours}, onReply, onFailed);
}

void FabProfile::RevokeAllBans(const std::string& profileID,
                               Completion<FunctionEmptyResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::RevokeAllBansProfileMethod, {profileID}, onReply, onFailed);
}

void FabProfile::RevokeProfileBan(const std::string& banID, Completion<FunctionEmptyResult> onReply,
                                  OnFailed onFailed)
{
    // The ban ID alone selects the ban; the profile it belongs to is not part of the request.
    Execute(AzureFunctions::RevokeBanProfileMethod, {.BanID = banID}, onReply, onFailed);
}

void FabProfile::GetProfileBans(const std::string& profileID, Completion<FunctionBanResult> onReply,
                                OnFailed onFailed)
{
    Execute(AzureFunctions::GetProfileBansMethod, {profileID}, onReply, onFailed);
}

void FabProfile::SetAvatarUrl(const std::string& profileID, const std::string& url,
                              Completion<FunctionEmptyResult> onReply, OnFailed onFailed)
{
    // Only the address is sent, no image data.
    Execute(AzureFunctions::UpdateProfileImageURLMethod, {{profileID}, url}, onReply, onFailed);
}

void FabProfile::UpdateProfileAvatarID(const std::string& profileID, const std::string& avatarID,
                                       Completion<FunctionUpdateAvatarIDResult> onReply,
                                       OnFailed onFailed)
{
    Execute(AzureFunctions::UpdateProfileAvatarIDMethod, {{profileID}, avatarID}, onReply,
            onFailed);
}

void FabProfile::PurchaseAvatar(const std::string& profileID, const std::string& avatarID,
                                Completion<FunctionPurchaseAvatarResult> onReply, OnFailed onFailed)
{
    // No price is sent along, only who buys and which avatar.
    Execute(AzureFunctions::PurchaseProfileAvatarMethod, {{profileID}, avatarID}, onReply,
            onFailed);
}

void FabProfile::GrantAvatar(const std::string& profileID, const std::string& avatarID,
                             Completion<FunctionGrantAvatarResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GrantProfileAvatarMethod, {{profileID}, avatarID}, onReply, onFailed);
}

void FabProfile::GetProfileAvatarID(const std::string& profileID,
                                    Completion<ExecuteResult<std::string>> onReply,
                                    OnFailed onFailed)
{
    // The plain ID is enough for this request, so there is no nested profile part with further
    // fields behind it.
    Execute(AzureFunctions::GetProfileAvatarIDMethod, {profileID}, onReply, onFailed);
}

void FabProfile::GetProfileAvatarTable(Completion<AvatarsTable> onReply, OnFailed onFailed)
{
    // The empty request names no player, so the table cannot carry anyone's own states; the call
    // below sends the profile ID for that.
    Execute(AzureFunctions::GetProfileAvatarTableMethod, {}, onReply, onFailed);
}

void FabProfile::GetProfileAvatarTableWithStates(const std::string& profileID,
                                                 Completion<AvatarsTableWithStates> onReply,
                                                 OnFailed onFailed)
{
    Execute(AzureFunctions::GetProfileAvatarTableWithStatesMethod, {profileID}, onReply, onFailed);
}

}  // namespace vorn
