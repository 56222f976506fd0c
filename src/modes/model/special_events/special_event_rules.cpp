/*
 * Runs the cycle of special events and settles what the player wins in them. The state lives in
 * one record held by the player manager: a draw replaces it, and the time in it decides when the
 * event opens and when the next is drawn. The other functions read that record to find the
 * opponent, to admit the player to a race and to hand over won cars. They dereference it
 * unchecked, so AdvanceSpecialEvent has to come first.
 */
#include "modes/model/special_events/special_event_rules.h"

#include <algorithm>
#include <numeric>

#include "base/random.h"
#include "cars/model/checks/check_condition.h"
#include "cars/model/checks/general.h"
#include "cars/model/owned/bought_car.h"
#include "core/model/reminder_requests.h"
#include "core/model/stored_time.h"
#include "core/player/player_manager.h"
#include "menu/model/jobs_type.h"
#include "modes/model/opponents/build_opponent.h"
#include "modes/model/race_setup/race_entry.h"
#include "modes/model/special_events/special_events.h"
#include "modes/model/special_events/special_events_data.h"

namespace modes {
namespace {

constexpr int kFirstRaceCount = SpecialEventsData::kFirstRaceCount;

SpecialEventsData& Progress()
{
    return *core::Player().GetSpecialEventsData();
}

// Gives a random permutation of the list's indices, so no opponent comes up twice.
void DrawOrder(auto& order)
{
    std::iota(order.begin(), order.end(), 0);
    base::Shuffle(order);
}

void DrawEvent()
{
    // Fields not set below keep their defaults, which is what resets the races won and the race
    // status.
    SpecialEventsData record{.eventId = base::RandomInt(0, BuildOpponent::GetEventsNumber())};
    const SpecialEvents& event = BuildOpponent::GetSpecialEvents(record.eventId);
    const int seconds = event.withDelay ? event.delayDuration : event.eventDuration;
    record.finishDate = core::TicksFromNow(std::chrono::seconds(seconds));
    record.status =
        event.withDelay ? SpecialEventsStatus::WaitForStart : SpecialEventsStatus::WaitForEnd;
    DrawOrder(record.firstOpponents);
    DrawOrder(record.lastOpponents);
    core::Player().SetSpecialEventsData(record);
    core::ReminderRequests::send(core::NotificationType::SpecialEvent, static_cast<float>(seconds),
                                 false);
}

}  // namespace

bool AdvanceSpecialEvent()
{
    const SpecialEventsData* record = core::Player().GetSpecialEventsData();
    // An event number beyond the current list counts as no event, so a stored record cannot lead
    // to a lookup past its end.
    if (record && !record->finishDate.empty() &&
        record->eventId < BuildOpponent::GetEventsNumber()) {
        if (core::SecondsUntil(record->finishDate) > 0) return false;
        if (record->status == SpecialEventsStatus::WaitForStart) {
            // The full duration counts from this call, not from the planned opening. If the wait
            // ended an hour ago, the event still lasts its whole time from now.
            const std::chrono::seconds duration(ActiveSpecialEvent().eventDuration);
            core::Player().UpdateSpecialEventsData(core::TicksFromNow(duration),
                                                   SpecialEventsStatus::WaitForEnd, -1);
            return false;
        }
    }
    DrawEvent();
    return true;
}

const SpecialEvents& ActiveSpecialEvent()
{
    return BuildOpponent::GetSpecialEvents(Progress().eventId);
}

// Race 7 is the first of the last group and reads `lastOpponents` at 0. Race 10 would be out of
// range and throw.
const GenericOpponentValues& EventOpponent(int race)
{
    const bool last = race >= kFirstRaceCount;
    const int index = last ? Progress().lastOpponents.at(race - kFirstRaceCount)
                           : Progress().firstOpponents.at(race);
    return ActiveSpecialEvent().GetOpponent(index, last);
}

std::vector<const GenericOpponentValues*> WonEventCars()
{
    std::vector<const GenericOpponentValues*> won;
    if (!Progress().needToMakeADecision && !Progress().CheckWonAllRace()) return won;
    // With nine races won this gives races 7 and 8, so two cars. The pointers lead into the
    // event's own lists, not to copies.
    for (int race = kFirstRaceCount; race < Progress().currentOpponent; ++race) {
        won.push_back(&EventOpponent(race));
    }
    return won;
}

core::Verdict CanEnterEventRace()
{
    if (!Progress().CanRace()) return {.allowed = false};
    if (core::Verdict fit = IsFitToRace(); !fit.allowed) return fit;
    const core::Verdict points =
        cars::CheckCondition::CheckSpecialEventsCondition(ActiveSpecialEvent().GetRange());
    if (!points.allowed) return points;
    // Counts the cars already won plus the one raced for next: 0 up to race 6, 1 at race 7 and 3
    // at race 9.
    const int carsAtStake = std::max(0, Progress().currentOpponent + 1 - kFirstRaceCount);
    return cars::CheckCondition::CheckParkingForSpecialEvents(carsAtStake);
}

int ClaimEventCars()
{
    const auto won = WonEventCars();
    if (won.empty()) return 0;
    for (const GenericOpponentValues* opponent : won) {
        const cars::BoughtCar& car = *opponent->racerCar;
        core::Player().AdNewCar(car, cars::General::GenerateCarVIN(car.year, car.VINGenerator),
                                true);
    }
    // Has to precede SetClaimedCar, which changes the status this test needs. That change also
    // makes a second claim find no cars and return 0.
    if (Progress().CheckWonAllRace()) {
        core::Player().UpdateJobs(menu::JobsType::CompleteSpecialEvent);
    }
    Progress().SetClaimedCar();
    core::Player().Save({"SpecialEvents", "Cars", "Jobs"});
    return static_cast<int>(won.size());
}

}  // namespace modes
