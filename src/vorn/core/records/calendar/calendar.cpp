/*
 * Builds and edits the days of reward calendars in custom, weekly or monthly layout. Template days
 * are generated when first asked for and then kept, while custom days live in Positions and are
 * numbered as they are appended. CleanUp drops the days of the layouts not chosen.
 */
#include "vorn/core/records/calendar/calendar.h"

#include <chrono>

#include "base/clock.h"
#include "vorn/core/records/common/lists.h"
#include "vorn/core/records/json/base64.h"

namespace vorn {
namespace {

std::vector<CalendarPosition> NumberedDays(int count)
{
    std::vector<CalendarPosition> days;
    for (int day = 0; day < count; ++day) {
        days.push_back({.Position = day});
    }
    return days;
}

int DaysInMonth(int year, int month)
{
    // Leap years are covered: February gives 29 for 2024 and 28 for 2023.
    const auto lastDay = std::chrono::year(year) / month / std::chrono::last;
    return static_cast<int>(unsigned{lastDay.day()});
}

}  // namespace

std::vector<CalendarPosition>& CalendarWeekTemplate::GetPositions()
{
    if (Position.empty()) Position = NumberedDays(DaysInWeek);
    return Position;
}

std::vector<CalendarPosition>& CalendarMonthTemplate::GetPositions(int monthIndex)
{
    if (Positions.empty()) {
        // The months are kept once built, so February keeps the length it had in the UTC year of
        // the first call.
        const int year = base::UtcNow().Calendar().year;
        for (int month = 1; month <= std::min(MonthInYear, 12); ++month) {
            Positions.push_back(NumberedDays(DaysInMonth(year, month)));
        }
    }
    // Index 0 is January; an index outside the list makes at() throw std::out_of_range.
    return Positions.at(monthIndex);
}

void CalendarInstance::AddPostion(CalendarPosition position)
{
    // Overwrites the caller's number: after days 0 to 2 the new one becomes 3.
    position.Position = static_cast<int>(Positions.size());
    Positions.push_back(std::move(position));
}

void CalendarInstance::RemoveLastPosition()
{
    if (!Positions.empty()) Positions.pop_back();
}

void CalendarInstance::UpdatePosition(CalendarPosition position, int index)
{
    // Matches the stored day number, not the place in the vector, and does nothing if no day has
    // it. The new day keeps its own Position, so the caller sets that.
    if (auto* day = FindBy(Positions, &CalendarPosition::Position, index))
        *day = std::move(position);
}

std::vector<CalendarPosition>& CalendarInstance::GetWeeklyPositions()
{
    if (!WeekTemplate) WeekTemplate.emplace();
    return WeekTemplate->GetPositions();
}

std::vector<CalendarPosition>& CalendarInstance::GetMonthlyPositions(int monthIndex)
{
    if (!MonthTemplate) MonthTemplate.emplace();
    return MonthTemplate->GetPositions(monthIndex);
}

void CalendarInstance::CleanUp()
{
    if (Template != CalendarTemplate::CUSTOM) Positions.clear();
    if (Template != CalendarTemplate::WEEKLY_TEMPLATE) WeekTemplate.reset();
    if (Template != CalendarTemplate::MONTHLY_TEMPLATE) MonthTemplate.reset();
    if (Activation == ActivationType::ALWAYS_AVAILABLE) Price.reset();
}

std::string CalendarInstance::GetTemplateInstanceID() const
{
    std::string id = EncodeBase64(ID + std::to_string(base::Index(Template)));
    // Standard Base64 uses these three characters besides letters and digits, so the id ends up
    // purely alphanumeric. It cannot in general be decoded again.
    std::erase_if(id, [](char c) { return c == '/' || c == '+' || c == '='; });
    return id;
}

void CalendarContainer::Remove(const CalendarInstance& instance)
{
    EraseFirst(Instances, instance);
}

CalendarInstance* CalendarContainer::GetInstanceByID(std::string_view id)
{
    return FindBy(Instances, &CalendarInstance::ID, id);
}

void CalendarContainer::CleanUp()
{
    std::ranges::for_each(Instances, &CalendarInstance::CleanUp);
}

}  // namespace vorn
