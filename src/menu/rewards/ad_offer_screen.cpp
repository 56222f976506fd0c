/*
 * Shows the ladder of free prizes and claims its steps in order. The player's position lives in
 * the profile, reached through Ladder(), and the step widgets are redrawn from it after each
 * change. Init renews the ladder when it is due and arms a timer that calls Init again, so a
 * screen left open renews itself. ClaimStep takes the prizes of the current step, redraws the
 * ladder and hands the prizes to the doubling popup.
 */
#include "core/analytics/services_manager.h"
#include "core/cards/balance_change.h"
#include "core/model/stored_time.h"
#include "core/model/timer_type.h"
#include "core/notifications/notification_manager.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "core/widgets/timer.h"
#include "menu/model/ad_offer_data.h"
#include "menu/model/views.h"
#include "menu/rewards/doubling_popups.h"
#include "menu/rewards/prize_view.h"
#include "modes/model/career/career_data.h"

namespace menu {

using core::Player;

namespace {

AdOfferPlayerData& Ladder()
{
    return Player().GetProfile().adOfferPlayerData;
}

std::vector<Prize> PrizesOf(int step)
{
    return AdOfferData::Get().PrizesOf(step, Player().GetCareerData().currentTeam);
}

}  // namespace

/// One step of the ladder of free prizes.
class AdOfferStep : public engine::Component {
public:
    void SetData(int step, int current)
    {
        PrizeView::ShowAll(prizeViews, PrizesOf(step));
        // With `current` at 1, step 0 shows as claimed, step 1 has a live button, and step 2 has a
        // button that cannot be pressed yet.
        getButton->Self().SetActive(step >= current);
        getButton->MakeInteractable(step == current);
        claimedObj.SetActive(step < current);
    }

    engine::Ref<core::BraskButton> getButton;

private:
    std::vector<engine::Ref<PrizeView>> prizeViews;
    engine::Object claimedObj;

    SCENE_FIELDS(getButton, prizeViews, claimedObj)
};

/// A ladder of four free prizes that renews every day.
class AdOfferScreen : public core::ViewComponenet {
public:
    void Init() override
    {
        if (Ladder().RenewIfDue()) Player().Save({"Profile"});
        timer->SetTimer(core::SecondsUntil(Ladder().nextDate), core::TimerType::None,
                        {this, &AdOfferScreen::Init});
        AsignHolders();
    }

private:
    void OnEnable() override
    {
        // The steps share one handler without an index, since the current step is the one whose
        // button can be pressed.
        for (const auto& step : steps)
            step->getButton->Listen(this, &AdOfferScreen::ClaimStep);
    }

    void AsignHolders()
    {
        for (int i = 0; i < std::ssize(steps); ++i)
            steps[i]->SetData(i, Ladder().current);
    }

    void ClaimStep()
    {
        // Read before the claim, so that analytics get the step that was claimed even when the
        // claim moves `current` on.
        const int step = Ladder().current;
        const std::vector<Prize> prizes = ClaimAdOfferStep();
        for (const Prize& prize : prizes) {
            if (prize.Currency()) core::ShowBalanceChange(*prize.Currency(), prize.amount);
        }
        core::ServicesManager::SendAnalytics(core::AnalyticsName::AdOffer,
                                             {{core::AnalyticsParameterName::AdOfferClick, step}});
        AsignHolders();
        core::Views().GetView<DoubleAdOfferPopup>(menu::views::DoubleAdOfferPopup)->SetData(prizes);
        // The reminder for the next day is sent once the last step is taken; until then there is
        // still something to claim.
        if (Ladder().HasStepsLeft()) return;
        core::Notifications().SendNotification(core::NotificationType::AdOffer,
                                               core::NotificationManager::kDaySeconds);
    }

    engine::Ref<core::Timer> timer;
    std::vector<engine::Ref<AdOfferStep>> steps;

    SCENE_FIELDS(timer, steps)
};

REGISTER_COMPONENT(AdOfferStep);
REGISTER_COMPONENT(AdOfferScreen);

}  // namespace menu
