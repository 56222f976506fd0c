#include "vorn/core/records/events/event_config.h"

#include "vorn/core/records/common/lists.h"

namespace vorn {

std::optional<base::OrderedMap<std::string, EventMetaData>> EventsData::GetMetaDataAsDictionary()
    const
{
    return ByUniqueID(EventMetaList);
}

EventMetaData& EventsData::GetMetaData(const std::string& eventID)
{
    if (auto* found = FindBy(EventMetaList, &EventMetaData::ID, eventID)) return *found;
    return EventMetaList.emplace_back(EventMetaData{.ID = eventID});
}

void EventsData::ApplyMetaData(const EventMetaData& metaData)
{
    if (metaData.ID.empty()) return;
    if (auto* found = FindBy(EventMetaList, &EventMetaData::ID, metaData.ID)) *found = metaData;
}

void EventsData::RemoveEvent(std::string_view eventID)
{
    const auto found = std::ranges::find(EventMetaList, eventID, &EventMetaData::ID);
    if (found != EventMetaList.end()) EventMetaList.erase(found);
}

std::vector<std::string> EventsData::GetCategories() const
{
    return Categories.ListedAfter(ALL_CATEGORY);
}

std::vector<std::string> EventsData::GetCategoriesToSelect() const
{
    return Categories.ListedAfter(UNDEFINED_CATEGORY);
}

bool EventQueueContainer::IsEventInQueue(const std::string& eventID) const
{
    return Contains(ExecuteMessages, eventID) || Contains(StartMessages, eventID) ||
           Contains(StopMessages, eventID);
}

}  // namespace vorn
