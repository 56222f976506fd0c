/*
 * Offers the inbox as an interface of requests and events, and declares the module that carries it
 * out through the notification backend. Each request returns at once with no value and reports
 * through its `done`. Events announce a read, a removal or a collected reward to parts of the game
 * that did not make the request. The module asks the profile who is signed in.
 */
#pragma once

#include <optional>
#include <string>

#include "base/event.h"
#include "vorn/core/completion.h"
#include "vorn/core/records/notifications/results.h"
#include "vorn/core/vorn_module.h"

namespace vorn {

class IFabNotification;
class IProfile;

/// The player's inbox; nothing is cached. A notification is named by its `InstanceID`.
class INotificationCenter {
public:
    // Raised for a claim even when the optional is empty, so a subscriber has to test it before
    // reading the reward.
    base::Event<const std::optional<GrantRewardResult>&> OnRewardCollected;
    base::Event<const VornNotification&> OnReadNotification;
    base::Event<const VornNotification&> OnRemoveNotification;

    virtual void GetNotificationList(const VornGetNotificationsRequest& request,
                                     Completion<VornGetNotificationsResult> done) = 0;
    virtual void MarkNotificationAsRead(const std::string& instanceID,
                                        Completion<VornModifyNotificationResult> done) = 0;
    virtual void ClaimNotificationReward(const std::string& instanceID,
                                         Completion<VornClaimNotificationRewardResult> done) = 0;
    virtual void RemoveNotification(const std::string& instanceID,
                                    Completion<VornModifyNotificationResult> done) = 0;
    virtual void GetNotificationBadge(Completion<VornBadgeResult> done) = 0;
    /// Only an operator may attach a reward.
    virtual void SendNotificationToProfile(const VornSendNotificationRequest& request,
                                           Completion<VornSendNotificationResult> done) = 0;

protected:
    // Protected and not virtual: nobody can delete the module through this interface.
    ~INotificationCenter() = default;
};

class VornNotificationModule : public VornModule, public INotificationCenter {
public:
    void GetNotificationList(const VornGetNotificationsRequest& request,
                             Completion<VornGetNotificationsResult> done) override;
    void MarkNotificationAsRead(const std::string& instanceID,
                                Completion<VornModifyNotificationResult> done) override;
    void ClaimNotificationReward(const std::string& instanceID,
                                 Completion<VornClaimNotificationRewardResult> done) override;
    void RemoveNotification(const std::string& instanceID,
                            Completion<VornModifyNotificationResult> done) override;
    void GetNotificationBadge(Completion<VornBadgeResult> done) override;
    void SendNotificationToProfile(const VornSendNotificationRequest& request,
                                   Completion<VornSendNotificationResult> done) override;

private:
    // Fills both pointers below; until it has run they are null and no request may be made.
    void Init() override;

    IFabNotification* fabNotification = nullptr;
    // Const because the module only asks who is signed in and never changes the profile.
    const IProfile* profile = nullptr;
};

}  // namespace vorn
