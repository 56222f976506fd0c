/*
 * Gives the rest of the game one view of the signed-in player: getters answer at once from cached
 * values, while requests report later through `done`. Events tell other parts about changes they
 * did not ask for. A reply handler keeps a copy of the ID it asked with and tests it with IsOwn.
 * If A asks and then signs out, ProfileID() is empty and IsOwn("A") is false, so the reply must
 * not touch what is now cached.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "vorn/core/completion.h"
#include "vorn/core/records/profile/results.h"

namespace vorn {

using ProfileDataMap = base::OrderedMap<std::string, services::PlayerDataRecord>;

/// What is known of the signed-in player, and the calls about any player's profile. Only replies
/// about the player who is signed in when they arrive reach the cached values and the events.
class IProfile {
public:
    base::Event<const VornUpdateDisplayNameResult&> OnDisplayNameUpdated;
    base::Event<const VornGetAccountInfoResult&> OnAcountInfoGetted;
    base::Event<const VornLevelDataResult&> OnPlayerExperienceUpdated;
    base::Event<const AvatarInfo&> OnAvatarUpdated;
    base::Event<const AccountLinkedInfo&> OnLinkedAccountInfoChanged;

    /// For a reply handler: the player who asked may have signed out since.
    bool IsOwn(const std::string& profileID) const { return profileID == ProfileID(); }
    // An empty clan ID stands for no clan, so this needs no request.
    bool ExistInClan() const { return !ClanID().empty(); }
    // Built anew from the two getters on each call, so a kept copy does not follow a later
    // sign-in. The return type is qualified because the method has the same name.
    services::EntityKey EntityKey() const { return {EntityID(), EntityType()}; }

    /// Empty when nobody is signed in.
    virtual const std::string& ProfileID() const = 0;
    virtual const std::string& DisplayName() const = 0;
    virtual base::DateTime RegistrationDate() const = 0;
    virtual const std::string& EntityID() const = 0;
    virtual const std::string& EntityType() const = 0;
    // An optional, so test it before use; it can be without a session.
    virtual const std::optional<services::Session>& AuthenticationContex() const = 0;
    // Unlike the avatar, this is not an optional, so the type cannot tell whether a level has been
    // loaded yet.
    virtual const LevelInfo& CachedLevelInfo() const = 0;
    /// Every entry read so far; saving does not change it.
    virtual const std::optional<ProfileDataMap>& CachedProfileData() const = 0;
    virtual const AccountLinkedInfo& LinkedAccounts() const = 0;
    virtual const std::optional<AvatarInfo>& Avatar() const = 0;
    virtual const std::string& ClanID() const = 0;
    // Within this class the plain name means the method, hence the `vorn::` in front of the type.
    virtual const std::optional<vorn::ClanEntity>& ClanEntity() const = 0;

    virtual void UpdateDisplayName(const std::string& name,
                                   Completion<VornUpdateDisplayNameResult> done) = 0;
    /// Also brings the cached name, avatar address and registration date up to date.
    virtual void GetAccountInfo(Completion<VornGetAccountInfoResult> done) = 0;
    // Takes any player's ID, so its reply may be about someone else and must then leave the cached
    // account values alone.
    virtual void GetProfileAccountInfo(const std::string& profileID,
                                       Completion<VornGetAccountInfoResult> done) = 0;
    virtual void GetAccountLinkedInfo(Completion<VornGetAccountLinkedInfoResult> done) = 0;
    /// Deletes the account for good. Signing out afterwards is left to the caller.
    virtual void DeleteAccount(Completion<VornBaseResult> done) = 0;
    // OnlineStatusProcessor passes null for `done`, so an implementation has to accept a call that
    // nobody waits for.
    virtual void UpdateOnlineState(Completion<VornBaseResult> done) = 0;

    virtual void AddExpirienceToProfile(int expToAdd, Completion<VornLevelDataResult> done) = 0;
    virtual void GetProfileLevelDetail(Completion<VornLevelDataResult> done) = 0;
    // For any player. Only a reply about the signed-in one may update CachedLevelInfo().
    virtual void GetProfileLevelDetail(const std::string& profileID,
                                       Completion<VornLevelDataResult> done) = 0;
    virtual void GetLevelTable(Completion<VornGetLevelTableResult> done) = 0;

    virtual void GetProfileDetail(const VornGetProfileRequest& request,
                                  Completion<VornGetProfileResult> done) = 0;
    // The constraints are a separate argument here, whereas the lookup by ID takes them within its
    // request.
    virtual void GetProfileDetailByDisplayName(
        const std::string& name, const std::optional<VornProfileConstraints>& constraints,
        Completion<VornGetProfileResult> done) = 0;
    virtual void GetProfilesDetails(const VornGetProfilesRequest& request,
                                    Completion<VornGetProfilesResult> done) = 0;

    /// Keys without an entry are left out of the result.
    virtual void GetProfileData(const std::string& key,
                                Completion<VornGetProfileDataResult> done) = 0;
    // Asks for several keys at once. Since missing ones are left out, look results up by key and
    // do not count on one record per key.
    virtual void GetProfileData(const std::vector<std::string>& keys,
                                Completion<VornGetProfileDataResult> done) = 0;
    virtual void GetProfileDataByPlayerID(const std::string& playerID, const std::string& key,
                                          Completion<VornGetProfileDataResult> done) = 0;
    virtual void GetProfileDataByPlayerID(const std::string& playerID,
                                          const std::vector<std::string>& keys,
                                          Completion<VornGetProfileDataResult> done) = 0;
    // After a save CachedProfileData() still holds what was last read; call GetProfileData to see
    // the new value there.
    virtual void SaveProfileData(const std::string& key, const std::string& value,
                                 Completion<VornBaseResult> done) = 0;
    /// Stores all of the entries or none.
    virtual void SaveProfileData(const base::OrderedMap<std::string, std::string>& dataSet,
                                 Completion<VornBaseResult> done) = 0;

    virtual void UpdateAvatarUrl(const std::string& url,
                                 Completion<VornUpdateAvatarUrlResult> done) = 0;
    // Selects an avatar, which PurchaseAvatar does not do, so wearing a newly bought one takes
    // both calls.
    virtual void UpdateAvatarID(const std::string& avatarID,
                                Completion<VornUpdateAvatarIDResult> done) = 0;
    /// Buying does not select it.
    virtual void PurchaseAvatar(const std::string& avatarID,
                                Completion<VornPurchaseAvatarResult> done) = 0;
    virtual void GrantAvatar(const std::string& avatarID,
                             Completion<VornGrantAvatarResult> done) = 0;
    virtual void GetProfileAvatarID(Completion<VornGetProfileAvatarIDResult> done) = 0;
    virtual void GetProfileAvatarID(const std::string& profileID,
                                    Completion<VornGetProfileAvatarIDResult> done) = 0;
    virtual void GetProfileAvatarTable(Completion<VornGetProfileAvatarTableResult> done) = 0;
    // Has no profile ID parameter, so the states are those of the signed-in player.
    virtual void GetProfileAvatarTableWithStates(
        Completion<VornGetProfileAvatarTableWithStatesResult> done) = 0;

    virtual void BanProfile(const VornBanProfileRequest& request,
                            Completion<VornBanProfileResult> done) = 0;
    virtual void RevokeAllProfileBans(const std::string& profileID,
                                      Completion<VornBaseResult> done) = 0;
    // Expects the ID of one ban, not of a profile; GetProfileBanList is the call that lists a
    // profile's bans.
    virtual void RevokeProfileBan(const std::string& banID, Completion<VornBaseResult> done) = 0;
    virtual void GetProfileBanList(const std::string& profileID,
                                   Completion<VornBanListResult> done) = 0;

protected:
    // Holders of an IProfile pointer only borrow it: deleting through it does not compile.
    ~IProfile() = default;
};

}  // namespace vorn
