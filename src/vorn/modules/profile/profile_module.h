/*
 * Declares the module that holds the signed-in player's identity and cached profile, and offers
 * the requests that read or change it. The getters answer at once from the fields, while the other
 * public requests take a completion and answer later through it. Login fills the fields, replies
 * refresh them, and a few public Parse methods let other modules put in what they have learned.
 * Several fields can be blank or out of date, so callers who need the present state should make
 * the matching request.
 */
#pragma once

#include <memory>

#include "base/request_scope.h"
#include "vorn/core/records/auth/credentials.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/profile/profile.h"

namespace vorn {

// Only pointers and references to these types appear below, so declarations are enough and users
// of this header are spared their includes.
class IFabProfile;
class OnlineStatusProcessor;
struct AuthData;
struct ProfileConfigData;
struct VornLoginResult;

/// Signing out keeps the clan, the linked accounts, the registration date and the profile data.
class VornProfileModule : public VornModule, public IProfile {
public:
    VornProfileModule();
    ~VornProfileModule() override;

    // Like the other getters returning a reference, this exposes the live member. Copy the value
    // if it has to survive a sign-out, for instance in a callback that is waiting for a reply.
    const std::string& ProfileID() const override { return ownID; }
    const std::string& DisplayName() const override { return displayName; }
    base::DateTime RegistrationDate() const override { return registrationDate; }
    const std::string& EntityID() const override { return entityID; }
    const std::string& EntityType() const override { return entityType; }
    // Empty before the first login and after a sign-out.
    const std::optional<services::Session>& AuthenticationContex() const override
    {
        return session;
    }
    const LevelInfo& CachedLevelInfo() const override { return cachedLevelInfo; }
    // Empty until data has been received. It may hold just some of the player's keys, so a missing
    // key does not prove that the server has no such record.
    const std::optional<ProfileDataMap>& CachedProfileData() const override
    {
        return cachedProfileData;
    }
    const AccountLinkedInfo& LinkedAccounts() const override { return linkedAccounts; }
    const std::optional<AvatarInfo>& Avatar() const override { return avatar; }
    const std::string& ClanID() const override { return clanID; }
    // The type is written as vorn::ClanEntity because this method has the same name and hides it
    // inside the class.
    const std::optional<vorn::ClanEntity>& ClanEntity() const override { return clanEntity; }

    void UpdateDisplayName(const std::string& name,
                           Completion<VornUpdateDisplayNameResult> done) override;
    void GetAccountInfo(Completion<VornGetAccountInfoResult> done) override;
    void GetProfileAccountInfo(const std::string& profileID,
                               Completion<VornGetAccountInfoResult> done) override;
    void GetAccountLinkedInfo(Completion<VornGetAccountLinkedInfoResult> done) override;
    void DeleteAccount(Completion<VornBaseResult> done) override;
    // Reports the signed-in player as online. The login passes a null completion here, so this
    // must go on accepting one.
    void UpdateOnlineState(Completion<VornBaseResult> done) override;

    void AddExpirienceToProfile(int expToAdd, Completion<VornLevelDataResult> done) override;
    void GetProfileLevelDetail(Completion<VornLevelDataResult> done) override;
    // Own level data found this way is also cached; for another profile it is only handed to done.
    void GetProfileLevelDetail(const std::string& profileID,
                               Completion<VornLevelDataResult> done) override;
    void GetLevelTable(Completion<VornGetLevelTableResult> done) override;

    void GetProfileDetail(const VornGetProfileRequest& request,
                          Completion<VornGetProfileResult> done) override;
    void GetProfileDetailByDisplayName(const std::string& name,
                                       const std::optional<VornProfileConstraints>& constraints,
                                       Completion<VornGetProfileResult> done) override;
    void GetProfilesDetails(const VornGetProfilesRequest& request,
                            Completion<VornGetProfilesResult> done) override;

    void GetProfileData(const std::string& key, Completion<VornGetProfileDataResult> done) override;
    void GetProfileData(const std::vector<std::string>& keys,
                        Completion<VornGetProfileDataResult> done) override;
    // Works for any player, but only the signed-in player's records enter the cache.
    void GetProfileDataByPlayerID(const std::string& playerID, const std::string& key,
                                  Completion<VornGetProfileDataResult> done) override;
    void GetProfileDataByPlayerID(const std::string& playerID, const std::vector<std::string>& keys,
                                  Completion<VornGetProfileDataResult> done) override;
    void SaveProfileData(const std::string& key, const std::string& value,
                         Completion<VornBaseResult> done) override;
    void SaveProfileData(const base::OrderedMap<std::string, std::string>& dataSet,
                         Completion<VornBaseResult> done) override;

    void UpdateAvatarUrl(const std::string& url,
                         Completion<VornUpdateAvatarUrlResult> done) override;
    void UpdateAvatarID(const std::string& avatarID,
                        Completion<VornUpdateAvatarIDResult> done) override;
    void PurchaseAvatar(const std::string& avatarID,
                        Completion<VornPurchaseAvatarResult> done) override;
    void GrantAvatar(const std::string& avatarID, Completion<VornGrantAvatarResult> done) override;
    void GetProfileAvatarID(Completion<VornGetProfileAvatarIDResult> done) override;
    void GetProfileAvatarID(const std::string& profileID,
                            Completion<VornGetProfileAvatarIDResult> done) override;
    void GetProfileAvatarTable(Completion<VornGetProfileAvatarTableResult> done) override;
    void GetProfileAvatarTableWithStates(
        Completion<VornGetProfileAvatarTableWithStatesResult> done) override;

    void BanProfile(const VornBanProfileRequest& request,
                    Completion<VornBanProfileResult> done) override;
    void RevokeAllProfileBans(const std::string& profileID,
                              Completion<VornBaseResult> done) override;
    void RevokeProfileBan(const std::string& banID, Completion<VornBaseResult> done) override;
    void GetProfileBanList(const std::string& profileID,
                           Completion<VornBanListResult> done) override;

    // For the sign-in and clan modules.
    void ParseLevelData(const LevelInfo& level);
    // Sets the ID without raising OnAvatarUpdated; that event belongs to the two Update methods
    // for the avatar.
    void ParseAvatarID(const std::string& avatarID);
    // Replaces both values together, so the ID and the entity do not come to describe different
    // clans. Pass an empty optional if the entity is not at hand.
    void ParseClanInfo(const std::string& newClanID, const std::optional<vorn::ClanEntity>& entity);
    void NotifyAboutChangingLinkedAccount(CredentialType kind, bool isLinked);

private:
    // Private here, but still reachable through the base class, whose virtual methods these two
    // override.
    void Init() override;
    void OnLogout() override;
    void OnUserLogined(const VornLoginResult& login);
    void StopOnlineUpdates();
    void ParseLoginResult(const services::SignInReply& login);
    void ParseAccountInfo(const services::AccountInfo& account);
    void ParseUserData(const ProfileDataMap& data);
    void ParseAvatarUrl(const std::string& url);
    void AnnounceAvatarOf(const std::string& profileID);

    // Set at login and cleared at sign-out. Requests copy it when they are sent and compare that
    // copy when the reply arrives, so it must change whenever the player does.
    std::string ownID;
    std::string displayName;
    base::DateTime registrationDate;
    std::string entityID;
    std::string entityType;
    std::optional<services::Session> session;
    // Not an optional: after a sign-out it is a default LevelInfo, which cannot be told apart from
    // level data that was never loaded.
    LevelInfo cachedLevelInfo;
    std::optional<ProfileDataMap> cachedProfileData;
    AccountLinkedInfo linkedAccounts;
    // ID and address arrive through separate replies, so an engaged value may have just one of
    // them filled.
    std::optional<AvatarInfo> avatar;
    base::RequestScope avatarChoices;  ///< Only the newest choice of avatar reaches the cache.
    /// The same for the picture's address, which the server keeps apart from the choice.
    base::RequestScope avatarAddresses;
    std::string clanID;
    std::optional<vorn::ClanEntity> clanEntity;
    std::string profileDataOwnerID;  ///< Whose data the cache holds; it outlasts the sign-out.

    // This and the two pointers below are not owned and stay null until Init has run.
    IFabProfile* fabProfile = nullptr;
    const AuthData* authData = nullptr;
    const ProfileConfigData* profileConfig = nullptr;
    int onlineThreshold = 0;  ///< Seconds.
    // Exists only after a login with online status enabled. StopOnlineUpdates disposes of it
    // before releasing it.
    std::unique_ptr<OnlineStatusProcessor> onlineProcessor;
};

}  // namespace vorn
