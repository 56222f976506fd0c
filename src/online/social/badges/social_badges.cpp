/*
 * Shows or hides a dot by counts that the friends and chat modules report. The derived badges ask
 * when they are enabled, provided that a player is signed in, and the answers arrive later in
 * callbacks that end in UpdateCount. A failed answer is dropped, so the dot keeps its last state.
 * Two of the badges also ask again at an interval, and two ask again when the module reports a
 * change.
 */
#include "engine/scene/component.h"
#include "menu/model/account.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/chat/chat_module.h"
#include "vorn/modules/friends/friends_module.h"
#include "vorn/ui/badges/base_badge.h"

namespace online {

namespace {

vorn::IFriends& Friends()
{
    return vorn::VornModule::Get<vorn::VornFriendsModule>();
}

vorn::IVornChat& Chats()
{
    return vorn::VornModule::Get<vorn::VornChatModule>();
}

}  // namespace

/// A red dot on a social button while something waits there. It asks when it appears and, if set
/// so, again at an interval while the player is signed in.
class BraskBaseBadge : public vorn::BaseBadge {
public:
    void StartUpdateInterval()
    {
        // Has its own sign-in check because it is public and can be called apart from OnEnable.
        if (SignedIn()) BaseBadge::StartUpdateInterval();
    }
    void UpdateCount(int count) const { badgeObj.SetActive(count > 0); }

protected:
    static bool SignedIn() { return menu::Account::SignedIn() != nullptr; }
    // The dot stays off until a successful answer brings a count above zero.
    void OnBound() override { badgeObj.SetActive(false); }

private:
    engine::Object badgeObj;

    SCENE_FIELDS(badgeObj)
};

REGISTER_COMPONENT(BraskBaseBadge);

/// Pending friend requests or unread private messages.
class BraskAllBadge : public BraskBaseBadge {
private:
    void OnEnable() override;
    void OnUpdateInterval() override { AskBoth(); }
    void AskBoth();
    // The sum lets either answer arrive first. With 2 unread messages known, an answer of 0 friend
    // requests still gives 2 and leaves the dot on; drawing each count alone would let the later
    // answer put it out.
    void Draw() { UpdateCount(friendsCount + messageCount); }

    // Both counts outlive the request, so when one request fails the other is still added to the
    // last number known.
    int friendsCount = 0;
    int messageCount = 0;
};

REGISTER_COMPONENT(BraskAllBadge);

void BraskAllBadge::OnEnable()
{
    if (!SignedIn()) return;
    AskBoth();
    StartUpdateInterval();
}

void BraskAllBadge::AskBoth()
{
    // The two requests are independent: each callback stores its own count and redraws without
    // waiting for the other.
    Friends().GetFriendsBadge({this, [this](const vorn::VornBadgeResult& result) {
                                   if (!result.IsSuccess) return;
                                   friendsCount = result.Count;
                                   Draw();
                               }});
    Chats().GetProfileDialogBadge({this, [this](const vorn::VornBadgeResult& result) {
                                       if (!result.IsSuccess) return;
                                       messageCount = result.Count;
                                       Draw();
                                   }});
}

/// Friend requests that wait for an answer.
class BraskFriendsBadge : public BraskBaseBadge {
private:
    void OnEnable() override;
    void OnUpdateInterval() override { Ask(); }
    void Ask();
};

REGISTER_COMPONENT(BraskFriendsBadge);

void BraskFriendsBadge::OnEnable()
{
    if (!SignedIn()) return;
    Ask();
    // The id of the friend is ignored. The count is asked anew instead of being lowered by one, so
    // it also takes in requests that came meanwhile.
    const auto askAgain = [this](const std::string&) { Ask(); };
    // These are added at every enabling, hence the WhileEnabled binding in place of the plain
    // `this` that the requests use.
    Friends().OnFriendAccepted.Add({WhileEnabled(), askAgain});
    Friends().OnFriendDeclined.Add({WhileEnabled(), askAgain});
    StartUpdateInterval();
}

void BraskFriendsBadge::Ask()
{
    Friends().GetFriendsBadge({this, [this](const vorn::VornBadgeResult& result) {
                                   if (result.IsSuccess) UpdateCount(result.Count);
                               }});
}

/// Private messages not read yet.
class BraskUnreadMessageBadge : public BraskBaseBadge {
private:
    void OnEnable() override;
    void Ask();
};

REGISTER_COMPONENT(BraskUnreadMessageBadge);

void BraskUnreadMessageBadge::OnEnable()
{
    // Signed out, the badge neither asks nor listens until it is next enabled.
    if (!SignedIn()) return;
    Ask();
    // No interval is started for this badge. After the first request, the clearing of unread
    // messages is what makes it ask again.
    Chats().OnUnreadMessageClear.Add(
        {WhileEnabled(), [this](const vorn::ChatDialogEntry&) { Ask(); }});
}

void BraskUnreadMessageBadge::Ask()
{
    Chats().GetProfileDialogBadge({this, [this](const vorn::VornBadgeResult& result) {
                                       if (result.IsSuccess) UpdateCount(result.Count);
                                   }});
}

}  // namespace online
