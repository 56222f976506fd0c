/*
 * Separates the profile requests a caller can make from the class that sends them through
 * FabExecuter. Inputs come first in each call, followed by a handler for the reply and one for
 * failure; as the methods return nothing, those handlers are the only way to a result. Neither
 * class declares data of its own, so the caller supplies the profile ID where one is needed and
 * decides what to do with a reply that arrives after a sign-out.
 */
#pragma once

#include "vorn/core/fab_executer.h"
#include "vorn/core/records/common/keys.h"
#include "vorn/core/records/profile/functions.h"

namespace vorn {

/// The backend calls of the profile module.
class IFabProfile {
public:
    // Replies with the service's own AccountInfo, not with the result type that IProfile hands
    // out, so the caller has to convert it.
    virtual void GetUserAccountInfo(const std::string& profileID,
                                    Completion<services::AccountInfo> onReply,
                                    OnFailed onFailed) = 0;
    virtual void GetCombinedAccountInfo(const std::string& profileID,
                                        Completion<services::AccountInfo> onReply,
                                        OnFailed onFailed) = 0;
    // The reply does not use a type that carries the name. A caller that wants to cache the new
    // name has to hold on to the one it sent.
    virtual void UpdateUserDisplayName(const std::string& profileID, const std::string& displayName,
                                       bool profanityCheck, Completion<FunctionEmptyResult> onReply,
                                       OnFailed onFailed) = 0;
    // Takes no identifier, so check who is signed in before calling it.
    virtual void DeleteAccount(Completion<FunctionEmptyResult> onReply, OnFailed onFailed) = 0;
    // The reply type differs from the LevelInfo of the query below, so the two cannot share a
    // handler as they stand.
    virtual void AddPlayerExpirience(const std::string& profileID, int expToAdd,
                                     Completion<FunctionAddExpirienceResult> onReply,
                                     OnFailed onFailed) = 0;
    virtual void GetProfileExpirienceDetail(const std::string& profileID,
                                            Completion<LevelInfo> onReply, OnFailed onFailed) = 0;
    // Needs a profile ID although the reply is the table itself and not one player's level.
    virtual void GetLevelTable(const std::string& profileID, Completion<LevelTable> onReply,
                               OnFailed onFailed) = 0;

    // An empty optional is not the same as constraints with every flag off: it says that the
    // caller named none. FabProfile passes either on unchanged.
    virtual void GetProfileDetail(const std::string& profileID,
                                  const std::optional<VornProfileConstraints>& constraints,
                                  Completion<ProfileEntity> onReply, OnFailed onFailed) = 0;
    // Gives the same entity type as the lookup by ID, so one handler can serve both.
    virtual void GetProfileDetailByDisplayName(
        const std::string& displayName, const std::optional<VornProfileConstraints>& constraints,
        Completion<ProfileEntity> onReply, OnFailed onFailed) = 0;
    // Meant for lists: 20 players take one request here, but 20 requests and 20 separate replies
    // through GetProfileDetail. DefaultListConstraints() supplies constraints for a caller that
    // names none.
    virtual void GetProfilesDetails(const std::vector<std::string>& profileIDs,
                                    const std::optional<VornProfileConstraints>& constraints,
                                    Completion<FunctionProfilesResult> onReply,
                                    OnFailed onFailed) = 0;
    // Saving two entries with this overload takes two requests, and one may fail after the other
    // has succeeded. Entries that belong together go through the map overload.
    virtual void SetProfileData(const std::string& profileID, const std::string& key,
                                const std::string& value, Completion<FunctionEmptyResult> onReply,
                                OnFailed onFailed) = 0;
    virtual void SetProfileData(const std::string& profileID,
                                const base::OrderedMap<std::string, std::string>& dataSet,
                                Completion<FunctionEmptyResult> onReply, OnFailed onFailed) = 0;
    // There is no overload for a single key; wrap it in a vector of one element.
    virtual void GetProfileData(const std::string& profileID, const std::vector<std::string>& keys,
                                Completion<services::PlayerData> onReply, OnFailed onFailed) = 0;
    // The threshold is in milliseconds, whereas the update interval of OnlineStatusProcessor is in
    // seconds. An interval of 30 seconds corresponds to 30000 here.
    virtual void UpdateProfileOnlineState(const std::string& profileID, int thresholdMilliseconds,
                                          Completion<FunctionEmptyResult> onReply,
                                          OnFailed onFailed) = 0;

    // The hours are unsigned, so a signed value must be checked before the call: -1 would convert
    // to 4294967295.
    virtual void BanProfile(const std::string& profileID, const std::string& reason,
                            std::uint32_t hours, Completion<BanDetail> onReply,
                            OnFailed onFailed) = 0;
    // Selects by profile, while RevokeProfileBan selects by ban. Both take a string, so the
    // compiler will not notice the wrong kind of ID.
    virtual void RevokeAllBans(const std::string& profileID,
                               Completion<FunctionEmptyResult> onReply, OnFailed onFailed) = 0;
    virtual void RevokeProfileBan(const std::string& banID, Completion<FunctionEmptyResult> onReply,
                                  OnFailed onFailed) = 0;
    virtual void GetProfileBans(const std::string& profileID, Completion<FunctionBanResult> onReply,
                                OnFailed onFailed) = 0;

    virtual void SetAvatarUrl(const std::string& profileID, const std::string& url,
                              Completion<FunctionEmptyResult> onReply, OnFailed onFailed) = 0;
    // Sets the avatar by ID; SetAvatarUrl is a separate request, and neither of them sends the
    // other's value.
    virtual void UpdateProfileAvatarID(const std::string& profileID, const std::string& avatarID,
                                       Completion<FunctionUpdateAvatarIDResult> onReply,
                                       OnFailed onFailed) = 0;
    // To buy an avatar and then wear it, call UpdateProfileAvatarID from the reply handler. Issued
    // straight after this call, the update could be handled before the purchase has gone through.
    virtual void PurchaseAvatar(const std::string& profileID, const std::string& avatarID,
                                Completion<FunctionPurchaseAvatarResult> onReply,
                                OnFailed onFailed) = 0;
    // Has its own request and reply type, so a purchase handler cannot be reused for it.
    virtual void GrantAvatar(const std::string& profileID, const std::string& avatarID,
                             Completion<FunctionGrantAvatarResult> onReply, OnFailed onFailed) = 0;
    // The ID arrives wrapped in an ExecuteResult, not as a bare string, and has to be taken out by
    // the handler.
    virtual void GetProfileAvatarID(const std::string& profileID,
                                    Completion<ExecuteResult<std::string>> onReply,
                                    OnFailed onFailed) = 0;
    virtual void GetProfileAvatarTable(Completion<AvatarsTable> onReply, OnFailed onFailed) = 0;
    // Needs the profile ID because the states differ from player to player; the plain table above
    // does without.
    virtual void GetProfileAvatarTableWithStates(const std::string& profileID,
                                                 Completion<AvatarsTableWithStates> onReply,
                                                 OnFailed onFailed) = 0;

protected:
    // Callers share the object and do not own it, so deleting through the interface does not
    // compile.
    ~IFabProfile() = default;
};

// Gets `Call` and `Execute` from FabExecuter and adds nothing but the request for each operation.
// A new pure virtual function in the interface has to be overridden here as well, or the class
// becomes abstract and can no longer be created.
class FabProfile : public FabExecuter, public IFabProfile {
public:
    void GetUserAccountInfo(const std::string& profileID, Completion<services::AccountInfo> onReply,
                            OnFailed onFailed) override;
    void GetCombinedAccountInfo(const std::string& profileID,
                                Completion<services::AccountInfo> onReply,
                                OnFailed onFailed) override;
    void UpdateUserDisplayName(const std::string& profileID, const std::string& displayName,
                               bool profanityCheck, Completion<FunctionEmptyResult> onReply,
                               OnFailed onFailed) override;
    void DeleteAccount(Completion<FunctionEmptyResult> onReply, OnFailed onFailed) override;
    void AddPlayerExpirience(const std::string& profileID, int expToAdd,
                             Completion<FunctionAddExpirienceResult> onReply,
                             OnFailed onFailed) override;
    void GetProfileExpirienceDetail(const std::string& profileID, Completion<LevelInfo> onReply,
                                    OnFailed onFailed) override;
    void GetLevelTable(const std::string& profileID, Completion<LevelTable> onReply,
                       OnFailed onFailed) override;

    void GetProfileDetail(const std::string& profileID,
                          const std::optional<VornProfileConstraints>& constraints,
                          Completion<ProfileEntity> onReply, OnFailed onFailed) override;
    void GetProfileDetailByDisplayName(const std::string& displayName,
                                       const std::optional<VornProfileConstraints>& constraints,
                                       Completion<ProfileEntity> onReply,
                                       OnFailed onFailed) override;
    void GetProfilesDetails(const std::vector<std::string>& profileIDs,
                            const std::optional<VornProfileConstraints>& constraints,
                            Completion<FunctionProfilesResult> onReply, OnFailed onFailed) override;
    // Both overloads have to be declared: with just one, the class would stay abstract and the
    // other would be hidden from calls on a FabProfile.
    void SetProfileData(const std::string& profileID, const std::string& key,
                        const std::string& value, Completion<FunctionEmptyResult> onReply,
                        OnFailed onFailed) override;
    void SetProfileData(const std::string& profileID,
                        const base::OrderedMap<std::string, std::string>& dataSet,
                        Completion<FunctionEmptyResult> onReply, OnFailed onFailed) override;
    void GetProfileData(const std::string& profileID, const std::vector<std::string>& keys,
                        Completion<services::PlayerData> onReply, OnFailed onFailed) override;
    void UpdateProfileOnlineState(const std::string& profileID, int thresholdMilliseconds,
                                  Completion<FunctionEmptyResult> onReply,
                                  OnFailed onFailed) override;

    // `override` ties the parameter types to the interface, so changing the type of `hours` on one
    // side alone fails to compile.
    void BanProfile(const std::string& profileID, const std::string& reason, std::uint32_t hours,
                    Completion<BanDetail> onReply, OnFailed onFailed) override;
    void RevokeAllBans(const std::string& profileID, Completion<FunctionEmptyResult> onReply,
                       OnFailed onFailed) override;
    void RevokeProfileBan(const std::string& banID, Completion<FunctionEmptyResult> onReply,
                          OnFailed onFailed) override;
    void GetProfileBans(const std::string& profileID, Completion<FunctionBanResult> onReply,
                        OnFailed onFailed) override;

    void SetAvatarUrl(const std::string& profileID, const std::string& url,
                      Completion<FunctionEmptyResult> onReply, OnFailed onFailed) override;
    void UpdateProfileAvatarID(const std::string& profileID, const std::string& avatarID,
                               Completion<FunctionUpdateAvatarIDResult> onReply,
                               OnFailed onFailed) override;
    void PurchaseAvatar(const std::string& profileID, const std::string& avatarID,
                        Completion<FunctionPurchaseAvatarResult> onReply,
                        OnFailed onFailed) override;
    void GrantAvatar(const std::string& profileID, const std::string& avatarID,
                     Completion<FunctionGrantAvatarResult> onReply, OnFailed onFailed) override;
    void GetProfileAvatarID(const std::string& profileID,
                            Completion<ExecuteResult<std::string>> onReply,
                            OnFailed onFailed) override;
    void GetProfileAvatarTable(Completion<AvatarsTable> onReply, OnFailed onFailed) override;
    void GetProfileAvatarTableWithStates(const std::string& profileID,
                                         Completion<AvatarsTableWithStates> onReply,
                                         OnFailed onFailed) override;
};

}  // namespace vorn
