/*
 * Fills the lists of friends, online friends and friend requests. Display loads with the list in
 * its waiting state, while a friend event reloads behind the rows already shown; both answers end
 * in Spawn, which makes the rows or reports the error.
 */
#include "vorn/ui/friends/friends_section.h"

#include <ranges>

#include "base/log.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/friends/friends_module.h"
#include "vorn/ui/popups/popup_viewer.h"

namespace vorn {

REGISTER_COMPONENT(FriendsListScroller);
REGISTER_COMPONENT(FriendsSection);
REGISTER_COMPONENT(FriendsView);
REGISTER_COMPONENT(OnlineFriendsView);
REGISTER_COMPONENT(RequestedView);

namespace {

IFriends& Friends()
{
    return VornModule::Get<VornFriendsModule>();
}

}  // namespace

void FriendsSection::Spawn(const VornGetFriendsResult& result)
{
    if (!result.IsSuccess)
        return PopupViewer().ShowLoadError(loadErrorAction, scroller->Area(), result.Error);
    scroller->Spawn(rowTemplate, result.Friends);
}

void FriendsView::OnEnable()
{
    Friends().OnFriendDeclined.Add({WhileEnabled(), [this](const std::string&) { Load(true); }});
}

// OnFriendsGet is virtual, so the member pointer reaches the override in OnlineFriendsView, which
// shares this request and the reload on a declined friend.
void FriendsView::Load(bool refresh)
{
    // A reload outruns the load before it, whose answer is then too old to show.
    Friends().GetFriends(std::nullopt, Read(refresh, this, &FriendsView::OnFriendsGet));
}

void FriendsView::OnFriendsGet(const VornGetFriendsResult& result)
{
    if (!result.IsSuccess) {
        base::log::Info("{}", result.Error ? result.Error->Message : std::string());
    }
    Spawn(result);
}

void OnlineFriendsView::OnFriendsGet(const VornGetFriendsResult& result)
{
    // The answer is const, so a copy is filtered. A failed answer keeps its flag and error, and
    // Spawn still reports it.
    VornGetFriendsResult online = result;
    std::erase_if(online.Friends, [](const ProfileEntity& friend_) { return !friend_.IsOnline(); });
    Spawn(online);
}

// Accepting or declining a request changes this list, so both events reload it.
void RequestedView::OnEnable()
{
    const auto reload = [this](const std::string&) { Load(true); };
    Friends().OnFriendDeclined.Add({WhileEnabled(), reload});
    Friends().OnFriendAccepted.Add({WhileEnabled(), reload});
}

void RequestedView::Load(bool refresh)
{
    Friends().GetRequestedFriends(
        std::nullopt, Read(refresh, [this](const VornGetFriendsResult& result) { Spawn(result); }));
}

}  // namespace vorn
