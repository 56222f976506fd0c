#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/actions/profile_events.h"
#include "vorn/core/records/currency/price.h"
#include "vorn/core/records/custom_data/custom_data.h"
#include "vorn/core/records/custom_data/custom_data_bases.h"
#include "vorn/core/records/rewards/reward.h"

namespace vorn {

/// How the days of a calendar are laid out.
NAMED_ENUM(CalendarTemplate, CUSTOM, MONTHLY_TEMPLATE, WEEKLY_TEMPLATE);

/// Whether a calendar is free or must be bought.
NAMED_ENUM(ActivationType, ALWAYS_AVAILABLE, BY_PURCHASE);

/// The months, from 0.
NAMED_ENUM(Month, January, February, March, April, May, June, July, August, September, October,
           November, December);

/// One day of a reward calendar.
struct CalendarPosition {
    int Position = 0;     ///< From 0.
    bool Active = false;  ///< The player's current day.
    bool Rewarded = false;
    bool Missed = false;
    bool CanBeRewarded = false;
    std::optional<RewardObject> Reward;
    std::optional<ProfileEventContainer> Events;

    RECORD_FIELDS(Position, Active, Rewarded, Missed, CanBeRewarded, Reward, Events)
};

/// The days of a weekly calendar.
struct CalendarWeekTemplate {
    int DaysInWeek = 7;
    std::vector<CalendarPosition> Position;

    /// Builds the days on first use.
    std::vector<CalendarPosition>& GetPositions();

    RECORD_FIELDS(DaysInWeek, Position)
};

/// The days of a monthly calendar, January first.
struct CalendarMonthTemplate {
    int MonthInYear = 12;
    std::vector<std::vector<CalendarPosition>> Positions;

    /// Builds the months of the current year on first use. The index must name one of them.
    std::vector<CalendarPosition>& GetPositions(int monthIndex);

    RECORD_FIELDS(MonthInYear, Positions)
};

/// One reward calendar; in a reply, with the player's state.
struct CalendarInstance : ICustomData<VornCalendarCustomData> {
    std::string ID;
    std::string InstanceID;
    std::string DisplayName;
    std::string Description;
    bool Enabled = false;
    bool Looped = false;
    bool NoPenalty = false;  ///< Missing a day costs nothing.
    std::optional<VornPrice> Price;
    CalendarTemplate Template = CalendarTemplate::CUSTOM;
    ActivationType Activation = ActivationType::ALWAYS_AVAILABLE;
    std::vector<CalendarPosition>
        Positions;  ///< In a reply, the player's days whatever the layout.
    std::optional<CalendarWeekTemplate> WeekTemplate;
    std::optional<CalendarMonthTemplate> MonthTemplate;
    int CurrentIndex = 0;
    bool IsAvailable = false;
    int BadgeCount = 0;
    base::DateTime EndDate;  ///< In the device's local time.

    void AddPostion(CalendarPosition position);
    void RemoveLastPosition();
    void UpdatePosition(CalendarPosition position, int index);
    std::vector<CalendarPosition>& GetCustomPositions() { return Positions; }
    std::vector<CalendarPosition>& GetWeeklyPositions();
    std::vector<CalendarPosition>& GetMonthlyPositions(int monthIndex);

    /// Drops what the layout and the activation do not use.
    void CleanUp();
    std::string GetTemplateInstanceID() const;

    RECORD_FIELDS(ID, InstanceID, DisplayName, Description, Enabled, Looped, NoPenalty, Price,
                  Template, Activation, Positions, WeekTemplate, MonthTemplate, CurrentIndex,
                  IsAvailable, BadgeCount, EndDate, CustomDataClassName, CustomRawData)
};

/// The backend's table of calendars.
struct CalendarContainer {
    std::vector<CalendarInstance> Instances;

    void Add(CalendarInstance instance) { Instances.push_back(std::move(instance)); }
    void Remove(const CalendarInstance& instance);
    CalendarInstance* GetInstanceByID(std::string_view id);
    bool IsEmpty() const { return Instances.empty(); }
    void CleanUp();

    RECORD_FIELDS(Instances)
};

/// The days that a player has collected.
struct CalendarProfileMeta {
    base::OrderedMap<int, bool> RewardedItems;

    bool IsRewarded(int positionIndex) const { return RewardedItems.contains(positionIndex); }
    void AddReward(int index) { RewardedItems[index] = true; }

    RECORD_FIELDS(RewardedItems)
};

}  // namespace vorn
