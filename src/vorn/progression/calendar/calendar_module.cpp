/*
 * Turns the player's calendar requests into backend calls and reshapes each reply into the result
 * that the caller's completion expects. Plain reads only forward their answer. Collecting,
 * resetting, granting and buying also raise an event, provided the player who asked is still the
 * signed-in one when the reply comes. Failed requests reach the same completion through FailWith.
 * Handlers that use the module are passed together with `this`; those that only forward to `done`
 * are passed alone.
 */
#include "vorn/progression/calendar/calendar_module.h"

#include "vorn/economy/currency/currency_module.h"
#include "vorn/economy/reward_post_step.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/progression/calendar/fab_calendar.h"

namespace vorn {

// Stores pointers that the module does not own. The request methods use them without a null check,
// so this has to run before the first request.
void VornCalendarModule::Init()
{
    profile = &Get<VornProfileModule>();
    fabCalendar = &FabExecuter::Get<FabCalendar>();
}

void VornCalendarModule::GetAllAvailableCalendars(Completion<VornGetAllCalendarsResult> done)
{
    const auto onReply = [done](const FunctionAllCalendarsResult& reply) {
        Succeed(done, {.Instances = reply.Instances});
    };
    fabCalendar->GetAllAvailableCalendars(profile->ProfileID(), onReply, FailWith(done));
}

void VornCalendarModule::GetCalendarByID(const std::string& calendarID,
                                         Completion<VornGetCalendarResult> done)
{
    const auto onReply = [done](const CalendarInstance& calendar) {
        Succeed(done, {.Calendar = calendar});
    };
    fabCalendar->GetCalendarByID(profile->ProfileID(), calendarID, onReply, FailWith(done));
}

void VornCalendarModule::PickupReward(const std::string& calendarID, int positionIndex,
                                      Completion<VornPickupCalendarReward> done)
{
    // `asker` is a copy of the ID, taken before the request is sent. The player can change before
    // the reply arrives, and the copy still tells whose reward it is.
    const auto onReply = [this, asker = profile->ProfileID(),
                          done](const FunctionPickupCalendarRewardResult& reply) {
        // Stands outside the IsOwn test: the step is given the asker's ID and runs whoever is
        // signed in by now. It comes first so that the callback and the event both follow it.
        RunRewardPostStep(asker, reply.RewardResult);
        Succeed(done,
                {.UpdatedPosition = reply.UpdatedPosition, .RewardResult = reply.RewardResult});
        // Tested after `done` has run, so a change of player made inside that callback already
        // counts.
        if (profile->IsOwn(asker)) OnRewardCollected(reply.RewardResult);
    };
    fabCalendar->PickupReward(profile->ProfileID(), calendarID, positionIndex, {this, onReply},
                              FailWith(done));
}

void VornCalendarModule::ResetCalendar(const std::string& calendarID,
                                       Completion<VornResetCalendarResult> done)
{
    const auto onReply = [this, asker = profile->ProfileID(), done](const CalendarInstance& reply) {
        // Only the event depends on the player. `done` is answered either way, so the caller is
        // not left waiting.
        if (profile->IsOwn(asker)) OnCalendarReseted(reply);
        Succeed(done, {.NewCalendar = reply});
    };
    fabCalendar->ResetCalendar(profile->ProfileID(), calendarID, {this, onReply}, FailWith(done));
}

void VornCalendarModule::GetCalendarBadge(Completion<VornBadgeResult> done)
{
    const auto onReply = [done](const FunctionBadgeResult& reply) {
        Succeed(done, {.Count = reply.Count});
    };
    fabCalendar->GetCalendarBadge(profile->ProfileID(), onReply, FailWith(done));
}

void VornCalendarModule::GrantCalendar(const std::string& calendarID,
                                       Completion<VornGrantCalendarResult> done)
{
    const auto onReply = [this, asker = profile->ProfileID(), done](const CalendarInstance& reply) {
        if (profile->IsOwn(asker)) OnCalendarGranted(reply);
        Succeed(done, {.NewCalendar = reply});
    };
    fabCalendar->GrantCalendar(profile->ProfileID(), calendarID, {this, onReply}, FailWith(done));
}

// Validation, the catalog purchase, then the calendar as the player now has it. A failure of the
// last step is reported although the purchase went through, and the balance shows the payment
// all the same.
void VornCalendarModule::PurchaseCalendar(const std::string& calendarID,
                                          Completion<VornPurchaseCalendarResult> done)
{
    const auto onCalendar = [this, asker = profile->ProfileID(), done](
                                const VornPrice& price, const VornGetCalendarResult& result) {
        // Evaluated once, so the balance request and the event below follow the same answer.
        const bool own = profile->IsOwn(asker);
        if (own) Get<VornCurrencyModule>().ChangeRequest(price.CurrencyID);
        // `Error` is dereferenced only on this failed branch, and the return keeps
        // OnCalendarPurchased from firing without a calendar to show.
        if (!result.IsSuccess) return done(Failed<VornPurchaseCalendarResult>(*result.Error));
        if (own) OnCalendarPurchased(result.Calendar);
        Succeed(done, {.PurchasedInstance = result.Calendar,
                       .PriceCode = price.CurrencyID,
                       .PriceValue = price.CurrencyValue});
    };
    const auto onPrice = [this, calendarID, onCalendar,
                          done](const FunctionCalendarPurchaseValidationResult& validation) {
        // Copied because the payment is answered later, when the `validation` reference may no
        // longer be valid. With a price of 50, the same 50 is sent as the payment and then
        // reported as PriceValue.
        const VornPrice price = validation.Price;
        const auto onPaid = [this, calendarID, price, onCalendar](const services::PurchaseReply&) {
            GetCalendarByID(calendarID, {this, [price, onCalendar](const auto& result) {
                                             onCalendar(price, result);
                                         }});
        };
        // A failed payment goes straight to `done` and skips onCalendar, so no balance request or
        // event follows it.
        fabCalendar->PurchaseCalendar(calendarID, price.CurrencyID, price.CurrencyValue,
                                      {this, onPaid}, FailWith(done));
    };
    fabCalendar->PrePurchaseValidation(profile->ProfileID(), calendarID, {this, onPrice},
                                       FailWith(done));
}

}  // namespace vorn
