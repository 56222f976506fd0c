#include "vorn/ui/friends/friends_section.h"

#include <ranges>

#include "base/log.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/friends/friends_module.h"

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
    scroller->Spawn(rowTemplate, result.Friends);
}

void FriendsView::OnEnable()
{
    Friends().OnFriendDeclined.Add({WhileEnabled(), [this](const std::string&) { Display(); }});
}

void FriendsView::Display()
{
    // A reload outruns the load before it, whose answer is then too old to show.
    Friends().GetFriends(std::nullopt, Requests().Next(this, &FriendsView::OnFriendsGet));
}

void FriendsView::OnFriendsGet(const VornGetFriendsResult& result)
{
    if (!result.IsSuccess) {
        return base::log::Info("{}", result.Error ? result.Error->Message : std::string());
    }
    Spawn(result);
}

void OnlineFriendsView::OnFriendsGet(const VornGetFriendsResult& result)
{
    if (!result.IsSuccess) return;
    VornGetFriendsResult online = result;
    std::erase_if(online.Friends, [](const ProfileEntity& friend_) { return !friend_.IsOnline(); });
    Spawn(online);
}

void RequestedView::OnEnable()
{
    const auto reload = [this](const std::string&) { Display(); };
    Friends().OnFriendDeclined.Add({WhileEnabled(), reload});
    Friends().OnFriendAccepted.Add({WhileEnabled(), reload});
}

void RequestedView::Display()
{
    Friends().GetRequestedFriends(std::nullopt,
                                  Requests().Next([this](const VornGetFriendsResult& result) {
                                      if (result.IsSuccess) Spawn(result);
                                  }));
}

}  // namespace vorn
