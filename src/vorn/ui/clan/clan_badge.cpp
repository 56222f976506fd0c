/*
 * Draws the number of clan invitations, join requests or both, as displayMode says. OnCreate
 * subscribes to the clan module's events, and each of them leads to Check, which asks for fresh
 * counts instead of adjusting the old number.
 */
#include "vorn/ui/clan/clan_badge.h"

#include "vorn/core/vorn_module.h"
#include "vorn/modules/clan/clan_module.h"
#include "vorn/modules/profile/profile_module.h"

namespace vorn {

REGISTER_COMPONENT(ClanBadge);

void ClanBadge::OnBound()
{
    intervalMiliseconds = 1000;
}

void ClanBadge::OnCreate()
{
    VornProfile = &VornModule::Get<VornProfileModule>();
    VornClan = &VornModule::Get<VornClanModule>();
    if (back) back.SetActive(false);
    // Takes any arguments, so one lambda fits events that carry different data.
    const auto check = [this](const auto&...) { Check(); };
    VornClan->OnCreateClan.Add({this, check});
    VornClan->OnLeaveClan.Add({this, check});
    VornClan->OnJoinClan.Add({this, check});
    VornClan->OnDisbandClan.Add({this, check});
    VornClan->OnProfileAccepted.Add({this, check});
    VornClan->OnProfileDeclined.Add({this, check});
    VornClan->OnDeclineInvation.Add({this, check});
    VornClan->OnProfileAcceptInvation.Add({this, check});
}

void ClanBadge::OnDestroy()
{
    // Mirrors the subscriptions of OnCreate: an event added there needs its removal here, as the
    // callback holds `this`.
    VornClan->OnLeaveClan.RemoveAllOf(this);
    VornClan->OnDisbandClan.RemoveAllOf(this);
    VornClan->OnCreateClan.RemoveAllOf(this);
    VornClan->OnJoinClan.RemoveAllOf(this);
    VornClan->OnProfileAccepted.RemoveAllOf(this);
    VornClan->OnProfileDeclined.RemoveAllOf(this);
    VornClan->OnDeclineInvation.RemoveAllOf(this);
    VornClan->OnProfileAcceptInvation.RemoveAllOf(this);
}

void ClanBadge::OnEnable()
{
    // Clears the old number, which would otherwise stay until the answer arrives.
    UpdateCount(0);
    Check();
}

void ClanBadge::Check()
{
    // Each change asks again: only the count asked for last is drawn.
    VornClan->GetClanBadge(Requests().Next([this](const VornGetClanBadgeResult& result) {
        // A failed read leaves the number as it is.
        if (!result.IsSuccess) return;
        switch (displayMode) {
            case ClanBadgeMode::ALL:
                // With 2 invitations and 3 requests this draws 5; REQUESTS draws 3 and INVATIONS,
                // after the switch, 2.
                return UpdateCount(result.InvationsCount + result.RequestsCount);
            case ClanBadgeMode::REQUESTS:
                return UpdateCount(result.RequestsCount);
            case ClanBadgeMode::INVATIONS:
                break;
        }
        UpdateCount(result.InvationsCount);
    }));
}

}  // namespace vorn
