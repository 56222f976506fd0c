/*
 * Keeps a local picture of the signed-in player and turns profile requests into calls on
 * fabProfile, whose replies come back through callbacks. A successful login fills the cached
 * fields through the Parse methods and, if configured, starts the online status updates; OnLogout
 * clears part of them again. A reply can arrive after another player has signed in, so the methods
 * that cache a reply first ask IsOwn whether the ID it was requested for is still the current one.
 * If it is not, the caller still gets its answer, but cache and events are left alone. Init has to
 * run before any request, since it sets the pointers they go through.
 */
#include "vorn/modules/profile/profile_module.h"

#include "vorn/core/config/settings.h"
#include "vorn/core/inventory_conversion.h"
#include "vorn/core/records/common/lists.h"
#include "vorn/economy/currency/currency_module.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/modules/auth/auth_module.h"
#include "vorn/modules/profile/fab_profile.h"
#include "vorn/modules/profile/online_status_processor.h"

namespace vorn {
namespace {

constexpr int kMillisecondsPerSecond = 1000;

// Computes the four flags afresh from the account's list of links, so a kind absent from the list
// comes out as false. Assigning the result to linkedAccounts therefore also clears links that have
// been removed since.
AccountLinkedInfo ParseLinkedInfo(const services::AccountInfo& account)
{
    using services::SignInKind;
    return {.FacebookLinked = Contains(account.Links, SignInKind::FACEBOOK),
            .AppleLinked = Contains(account.Links, SignInKind::APPLE),
            .GoogleLinked = Contains(account.Links, SignInKind::GOOGLE),
            .SteamLinked = Contains(account.Links, SignInKind::STEAM)};
}

// Tells the currency and inventory modules what a level-up brought. Both belong to whoever is
// signed in now, so call this only after IsOwn has confirmed that the reward is that player's.
void HandOnLevelReward(const GrantRewardResult& reward)
{
    if (reward.GrantedCurrencies) {
        // Only the currency code is passed on; the amount is not used. A reward of 50 of one
        // currency and 5 of another gives two ChangeRequest calls, one for each code, with neither
        // number in them.
        for (const auto& [code, amount] : *reward.GrantedCurrencies) {
            VornModule::Get<VornCurrencyModule>().ChangeRequest(code);
        }
    }
    // This runs for a reward made up of currencies alone as well, with whatever the conversion
    // yields for its instances.
    VornModule::Get<VornInventoryModule>().AddRequest(
        BackendUtils::ToVornInventoryItems(reward.GrantedInstances));
}

// Shared by the lookup by ID and the lookup by display name, so both hand out the same set of
// fields. A field added to the result has to be copied here to reach either caller. Nothing is
// cached, even if the profile is the player's own.
Completion<ProfileEntity> ReportProfile(Completion<VornGetProfileResult> done)
{
    return [done](const ProfileEntity& entity) {
        Succeed(done, {.ProfileID = entity.ProfileID,
                       .DisplayName = entity.DisplayName,
                       .ClanID = entity.ClanID,
                       .Avatar = entity.Avatar,
                       .Level = entity.Level,
                       .Statistics = entity.Statistics,
                       .ProfileData = entity.ProfileData,
                       .OnlineStatus = entity.OnlineStatus,
                       .ClanEntity = entity.ClanEntity});
    };
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// OnlineStatusProcessor, and the unique_ptr to it needs the complete type wherever it may have to
// delete the object.
VornProfileModule::VornProfileModule() = default;
VornProfileModule::~VornProfileModule() = default;

void VornProfileModule::Init()
{
    authData = &VornScriptable::Get<AuthData>();
    profileConfig = &VornScriptable::Get<ProfileConfigData>();
    fabProfile = &FabExecuter::Get<FabProfile>();
    // The threshold is copied once, so a later change to the configured value is not picked up,
    // whereas EnableOnlineStatus is read again through the pointer at each login.
    onlineThreshold = profileConfig->ConsiderInactiveAfter;
    Get<VornAuthModule>().OnLoginEvent.Add({this, &VornProfileModule::OnUserLogined});
}

// Clears the identity and what is shown with it. cachedProfileData stays behind together with
// profileDataOwnerID, which lets the next login decide whether the data may be kept.
void VornProfileModule::OnLogout()
{
    cachedLevelInfo = {};
    ownID.clear();
    displayName.clear();
    entityID.clear();
    entityType.clear();
    avatar.reset();
    session.reset();
    StopOnlineUpdates();
}

// The order matters: ParseLoginResult sets ownID, which the owner check, the user data and the
// first online report below all depend on.
void VornProfileModule::OnUserLogined(const VornLoginResult& login)
{
    // A failed login changes nothing, so the state of an earlier session stays as it was.
    if (!login.IsSuccess) return;
    ParseLoginResult(login.Result);

    const services::Preloaded& preloaded = login.Result.Preloaded;
    // Runs after ParseLoginResult, so when both carry a picture address, the one from the account
    // info wins. Without the preload, displayName and registrationDate are not set by the login.
    if (authData->PreloadAccountInfo && preloaded.Account) {
        ParseAccountInfo(*preloaded.Account);
        linkedAccounts = ParseLinkedInfo(*preloaded.Account);
    }
    // std::exchange stores the new owner and returns the former one. If player A signs out and
    // back in, the IDs match and the cached data is kept; if B signs in after A, they differ and
    // A's data is dropped. This must come before ParseUserData, which merges into what is there
    // and would otherwise mix the two players' records.
    if (std::exchange(profileDataOwnerID, ownID) != ownID) cachedProfileData.reset();
    if (authData->PreloadUserData) ParseUserData(preloaded.Data);

    // A login can follow another without a sign-out in between, so the former processor is stopped
    // first. Doing this ahead of the config check also means that none is left running once the
    // feature is turned off.
    StopOnlineUpdates();
    if (!profileConfig->EnableOnlineStatus) return;
    onlineProcessor =
        std::make_unique<OnlineStatusProcessor>(*this, *profileConfig, RoutineRunner());
    onlineProcessor->StartUpdate();
    // Sends one report as part of the login itself; nobody waits for its outcome, hence the null
    // completion.
    UpdateOnlineState(nullptr);
}

// Can be called repeatedly: with no processor it does nothing. Dispose has to come before the
// reset, as the object is gone afterwards.
void VornProfileModule::StopOnlineUpdates()
{
    if (onlineProcessor) onlineProcessor->Dispose();
    onlineProcessor.reset();
}

void VornProfileModule::ParseLoginResult(const services::SignInReply& login)
{
    // Without a preloaded profile the address is overwritten with an empty one, so that of an
    // earlier player does not linger. The avatar object exists after this call in either case.
    ParseAvatarUrl(login.Preloaded.Profile ? login.Preloaded.Profile->AvatarURL : "");
    ownID = login.Session.PlayerID;
    entityID = login.Session.Entity.ID;
    entityType = login.Session.Entity.Type;
    session = login.Session;
}

void VornProfileModule::ParseAccountInfo(const services::AccountInfo& account)
{
    ParseAvatarUrl(account.AvatarURL);
    displayName = account.DisplayName;
    registrationDate = account.Created;
}

// Merges instead of replacing, because a reply may hold only the keys that were asked for. A cache
// of a=1, b=2 and a reply of b=3, c=4 give a=1, b=3, c=4. A key the reply lacks is never removed.
void VornProfileModule::ParseUserData(const ProfileDataMap& data)
{
    // Created even for an empty reply, so an engaged but empty map means that data was received
    // and had no records.
    if (!cachedProfileData) cachedProfileData.emplace();
    for (const auto& [key, record] : data) {
        cachedProfileData->insert_or_assign(key, record);
    }
}

void VornProfileModule::ParseLevelData(const LevelInfo& level)
{
    cachedLevelInfo = level;
}

void VornProfileModule::ParseAvatarID(const std::string& avatarID)
{
    if (!avatar) avatar.emplace();
    avatar->AvatarID = avatarID;
}

// Touches only the address and leaves a known AvatarID in place; ParseAvatarID does the reverse.
// Either one may be the first to create the avatar.
void VornProfileModule::ParseAvatarUrl(const std::string& url)
{
    if (!avatar) avatar.emplace();
    avatar->AvatarURL = url;
}

void VornProfileModule::ParseClanInfo(const std::string& newClanID,
                                      const std::optional<vorn::ClanEntity>& entity)
{
    clanID = newClanID;
    clanEntity = entity;
}

// Any other credential kind leaves the four flags unchanged. The event is raised in every case,
// also when the flag already had this value, so handlers should not take it as proof of a
// difference.
void VornProfileModule::NotifyAboutChangingLinkedAccount(CredentialType kind, bool isLinked)
{
    if (kind == CredentialType::GOOGLE) linkedAccounts.GoogleLinked = isLinked;
    if (kind == CredentialType::FACEBOOK) linkedAccounts.FacebookLinked = isLinked;
    if (kind == CredentialType::STEAM) linkedAccounts.SteamLinked = isLinked;
    if (kind == CredentialType::APPLE) linkedAccounts.AppleLinked = isLinked;
    OnLinkedAccountInfoChanged(linkedAccounts);
}

void VornProfileModule::UpdateDisplayName(const std::string& name,
                                          Completion<VornUpdateDisplayNameResult> done)
{
    // The reply is empty, so the requested name is what gets cached and reported. The lambda
    // copies ownID into asker because the member may have changed by the time the reply arrives.
    const auto onReply = [this, asker = ownID, name, done](const FunctionEmptyResult&) {
        const auto result = Succeeded<VornUpdateDisplayNameResult>({.DisplayName = name});
        // The rename did succeed for the player who asked, so done hears of it, but the name must
        // not land on the player signed in now.
        if (!IsOwn(asker)) return done(result);
        displayName = name;
        done(result);
        OnDisplayNameUpdated(result);
    };
    fabProfile->UpdateUserDisplayName(ownID, name, authData->DisplayNameProfanityCheck,
                                      {this, onReply}, FailWith(done));
}

// Refreshes name, picture address and registration date from one reply. The cache is updated
// first, so both the event handlers and done, which runs last, already read the new values from
// the module.
void VornProfileModule::GetAccountInfo(Completion<VornGetAccountInfoResult> done)
{
    const auto onReply = [this, asker = ownID, done](const services::AccountInfo& account) {
        const auto result = Succeeded<VornGetAccountInfoResult>({.DisplayName = account.DisplayName,
                                                                 .AvatarUrl = account.AvatarURL,
                                                                 .BackendAccountInfo = account});
        if (IsOwn(asker)) {
            ParseAccountInfo(account);
            OnAcountInfoGetted(result);
        }
        done(result);
    };
    fabProfile->GetUserAccountInfo(ownID, {this, onReply}, FailWith(done));
}

// A plain lookup: the module's own fields are not refreshed, even when profileID is the signed-in
// player. Use GetAccountInfo for that.
void VornProfileModule::GetProfileAccountInfo(const std::string& profileID,
                                              Completion<VornGetAccountInfoResult> done)
{
    const auto onReply = [done](const services::AccountInfo& reply) {
        Succeed(done, {.DisplayName = reply.DisplayName, .BackendAccountInfo = reply});
    };
    fabProfile->GetUserAccountInfo(profileID, onReply, FailWith(done));
}

// Replaces the cached links without raising OnLinkedAccountInfoChanged; only
// NotifyAboutChangingLinkedAccount raises that here.
void VornProfileModule::GetAccountLinkedInfo(Completion<VornGetAccountLinkedInfoResult> done)
{
    const auto onReply = [this, asker = ownID, done](const services::AccountInfo& account) {
        const AccountLinkedInfo links = ParseLinkedInfo(account);
        if (IsOwn(asker)) linkedAccounts = links;
        Succeed(done, {.Info = links});
    };
    fabProfile->GetCombinedAccountInfo(ownID, {this, onReply}, FailWith(done));
}

void VornProfileModule::DeleteAccount(Completion<VornBaseResult> done)
{
    fabProfile->DeleteAccount(SucceedWith(done), FailWith(done));
}

void VornProfileModule::UpdateOnlineState(Completion<VornBaseResult> done)
{
    // The threshold is held in seconds and sent in milliseconds: 60 becomes 60000. The product is
    // an int, so with 32 bits the threshold must not exceed 2147483.
    fabProfile->UpdateProfileOnlineState(ownID, onlineThreshold * kMillisecondsPerSecond,
                                         SucceedWith(done), FailWith(done));
}

void VornProfileModule::AddExpirienceToProfile(int expToAdd, Completion<VornLevelDataResult> done)
{
    // The reply also serves as the LevelInfo, and only that part of it is cached. For the player
    // still signed in the order is cache, reward, event, then done, so handlers see the new level.
    const auto onReply = [this, asker = ownID, done](const FunctionAddExpirienceResult& reply) {
        const auto result =
            Succeeded<VornLevelDataResult>({.LevelInfo = reply,
                                            .IsNewLevel = reply.NewLevelReached,
                                            .NewLevelReward = reply.NewLevelReward});
        if (IsOwn(asker)) {
            ParseLevelData(reply);
            // The flag and the reward are tested separately, since a new level may come without a
            // reward, and the optional must be filled before it is dereferenced.
            if (reply.NewLevelReached && reply.NewLevelReward)
                HandOnLevelReward(*reply.NewLevelReward);
            OnPlayerExperienceUpdated(result);
        }
        done(result);
    };
    fabProfile->AddPlayerExpirience(ownID, expToAdd, {this, onReply}, FailWith(done));
}

void VornProfileModule::GetProfileLevelDetail(Completion<VornLevelDataResult> done)
{
    GetProfileLevelDetail(ownID, done);
}

void VornProfileModule::GetProfileLevelDetail(const std::string& profileID,
                                              Completion<VornLevelDataResult> done)
{
    // The lambda holds its own copy of profileID. The overload above passes a reference to ownID,
    // which a sign-out clears while the request is under way.
    const auto onReply = [this, profileID, done](const LevelInfo& level) {
        if (IsOwn(profileID)) ParseLevelData(level);
        Succeed(done, {.LevelInfo = level});
    };
    fabProfile->GetProfileExpirienceDetail(profileID, {this, onReply}, FailWith(done));
}

void VornProfileModule::GetLevelTable(Completion<VornGetLevelTableResult> done)
{
    const auto onReply = [done](const LevelTable& reply) { Succeed(done, {.Table = reply}); };
    fabProfile->GetLevelTable(ownID, onReply, FailWith(done));
}

void VornProfileModule::GetProfileDetail(const VornGetProfileRequest& request,
                                         Completion<VornGetProfileResult> done)
{
    fabProfile->GetProfileDetail(request.ProfileID, request.Constraints, ReportProfile(done),
                                 FailWith(done));
}

void VornProfileModule::GetProfileDetailByDisplayName(
    const std::string& name, const std::optional<VornProfileConstraints>& constraints,
    Completion<VornGetProfileResult> done)
{
    fabProfile->GetProfileDetailByDisplayName(name, constraints, ReportProfile(done),
                                              FailWith(done));
}

void VornProfileModule::GetProfilesDetails(const VornGetProfilesRequest& request,
                                           Completion<VornGetProfilesResult> done)
{
    const auto onReply = [done](const FunctionProfilesResult& reply) {
        Succeed(done, {.Profiles = reply.Profiles});
    };
    fabProfile->GetProfilesDetails(request.ProfilesIDs, request.Constraints, onReply,
                                   FailWith(done));
}

void VornProfileModule::GetProfileData(const std::string& key,
                                       Completion<VornGetProfileDataResult> done)
{
    GetProfileDataByPlayerID(ownID, key, done);
}

void VornProfileModule::GetProfileData(const std::vector<std::string>& keys,
                                       Completion<VornGetProfileDataResult> done)
{
    GetProfileDataByPlayerID(ownID, keys, done);
}

void VornProfileModule::GetProfileDataByPlayerID(const std::string& playerID,
                                                 const std::string& key,
                                                 Completion<VornGetProfileDataResult> done)
{
    // Wraps the key in a one-element vector, which selects the overload below and so leaves a
    // single place where replies are handled.
    GetProfileDataByPlayerID(playerID, std::vector{key}, done);
}

void VornProfileModule::GetProfileDataByPlayerID(const std::string& playerID,
                                                 const std::vector<std::string>& keys,
                                                 Completion<VornGetProfileDataResult> done)
{
    // The caller gets only the records of this reply, not the merged cache. With a and b cached,
    // asking for c reports c alone, while the cache then holds all three.
    const auto onReply = [this, playerID, done](const services::PlayerData& reply) {
        if (IsOwn(playerID)) ParseUserData(reply.Data);
        Succeed(done, {.Data = reply.Data});
    };
    fabProfile->GetProfileData(playerID, keys, {this, onReply}, FailWith(done));
}

// Neither overload writes to cachedProfileData; a saved value shows up there once GetProfileData
// has read it back.
void VornProfileModule::SaveProfileData(const std::string& key, const std::string& value,
                                        Completion<VornBaseResult> done)
{
    fabProfile->SetProfileData(ownID, key, value, SucceedWith(done), FailWith(done));
}

void VornProfileModule::SaveProfileData(const base::OrderedMap<std::string, std::string>& dataSet,
                                        Completion<VornBaseResult> done)
{
    fabProfile->SetProfileData(ownID, dataSet, SucceedWith(done), FailWith(done));
}

void VornProfileModule::UpdateAvatarUrl(const std::string& url,
                                        Completion<VornUpdateAvatarUrlResult> done)
{
    // As with the avatar choice: an earlier address answered after a later one is only passed on.
    const auto onReply = avatarAddresses.Next(
        [this, asker = ownID, url, done](const FunctionEmptyResult&) {
            if (IsOwn(asker)) ParseAvatarUrl(url);
            Succeed(done, {.Url = url});
            // Comes after done, which may itself have signed the player out; that is why
            // AnnounceAvatarOf checks the ID again instead of relying on the check above.
            AnnounceAvatarOf(asker);
        },
        [url, done](const FunctionEmptyResult&) { Succeed(done, {.Url = url}); });
    fabProfile->SetAvatarUrl(ownID, url, {this, onReply}, FailWith(done));
}

void VornProfileModule::UpdateAvatarID(const std::string& avatarID,
                                       Completion<VornUpdateAvatarIDResult> done)
{
    // The server keeps the choice made last; an earlier one answered after it is only passed on.
    const auto onReply = avatarChoices.Next(
        [this, asker = ownID, avatarID, done](const FunctionUpdateAvatarIDResult& reply) {
            if (IsOwn(asker)) ParseAvatarID(avatarID);
            Succeed(done, {.AvatarID = avatarID, .UpdatedStates = reply.UpdatedStates});
            AnnounceAvatarOf(asker);
        },
        [avatarID, done](const FunctionUpdateAvatarIDResult& reply) {
            // The caller of an overtaken choice still gets its full answer. If A and then B are
            // chosen and B is answered first, A's late reply ends here and the cache keeps B.
            Succeed(done, {.AvatarID = avatarID, .UpdatedStates = reply.UpdatedStates});
        });
    fabProfile->UpdateProfileAvatarID(ownID, avatarID, {this, onReply}, FailWith(done));
}

void VornProfileModule::AnnounceAvatarOf(const std::string& profileID)
{
    // A copy, because a handler may sign out.
    if (IsOwn(profileID) && avatar) OnAvatarUpdated(AvatarInfo(*avatar));
}

// Buying does not select the avatar: the cached AvatarID stays as it is until UpdateAvatarID is
// called. The currency module is told which currency paid before done runs.
void VornProfileModule::PurchaseAvatar(const std::string& avatarID,
                                       Completion<VornPurchaseAvatarResult> done)
{
    const auto onReply = [done](const FunctionPurchaseAvatarResult& reply) {
        Get<VornCurrencyModule>().ChangeRequest(reply.AvatarPrice.CurrencyID);
        Succeed(done, {.PurchasedAvatarID = reply.PurchasedAvatarID,
                       .UpdatedStates = reply.UpdatedStates,
                       .AvatarPrice = reply.AvatarPrice});
    };
    fabProfile->PurchaseAvatar(ownID, avatarID, onReply, FailWith(done));
}

void VornProfileModule::GrantAvatar(const std::string& avatarID,
                                    Completion<VornGrantAvatarResult> done)
{
    const auto onReply = [done](const FunctionGrantAvatarResult& reply) {
        Succeed(done,
                {.GrantedAvatarID = reply.GrantedAvatarID, .UpdatedStates = reply.UpdatedStates});
    };
    fabProfile->GrantAvatar(ownID, avatarID, onReply, FailWith(done));
}

void VornProfileModule::GetProfileAvatarID(Completion<VornGetProfileAvatarIDResult> done)
{
    GetProfileAvatarID(ownID, done);
}

void VornProfileModule::GetProfileAvatarID(const std::string& profileID,
                                           Completion<VornGetProfileAvatarIDResult> done)
{
    // The ID is reported but not cached, for the player's own profile too.
    const auto onReply = [done](const ExecuteResult<std::string>& reply) {
        Succeed(done, {.AvatarID = reply.Result});
    };
    fabProfile->GetProfileAvatarID(profileID, onReply, FailWith(done));
}

void VornProfileModule::GetProfileAvatarTable(Completion<VornGetProfileAvatarTableResult> done)
{
    const auto onReply = [done](const AvatarsTable& reply) { Succeed(done, {.Table = reply}); };
    fabProfile->GetProfileAvatarTable(onReply, FailWith(done));
}

// Sends the player's ID along, unlike the plain table above, which is requested without one.
void VornProfileModule::GetProfileAvatarTableWithStates(
    Completion<VornGetProfileAvatarTableWithStatesResult> done)
{
    const auto onReply = [done](const AvatarsTableWithStates& reply) {
        Succeed(done, {.TableWithStates = reply});
    };
    fabProfile->GetProfileAvatarTableWithStates(ownID, onReply, FailWith(done));
}

void VornProfileModule::BanProfile(const VornBanProfileRequest& request,
                                   Completion<VornBanProfileResult> done)
{
    const auto onReply = [done](const BanDetail& reply) { Succeed(done, {.BanInfo = reply}); };
    fabProfile->BanProfile(request.ProfileIDToBan, request.Reason, request.BanHours, onReply,
                           FailWith(done));
}

// Takes a profile and lifts all its bans, whereas RevokeProfileBan takes the ID of a single ban
// and needs no profile.
void VornProfileModule::RevokeAllProfileBans(const std::string& profileID,
                                             Completion<VornBaseResult> done)
{
    fabProfile->RevokeAllBans(profileID, SucceedWith(done), FailWith(done));
}

void VornProfileModule::RevokeProfileBan(const std::string& banID, Completion<VornBaseResult> done)
{
    fabProfile->RevokeProfileBan(banID, SucceedWith(done), FailWith(done));
}

void VornProfileModule::GetProfileBanList(const std::string& profileID,
                                          Completion<VornBanListResult> done)
{
    const auto onReply = [done](const FunctionBanResult& reply) {
        Succeed(done, {.BanList = reply.BanList});
    };
    fabProfile->GetProfileBans(profileID, onReply, FailWith(done));
}

}  // namespace vorn
