#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "vorn/core/records/common/lists.h"
#include "vorn/core/records/json/json_plugin.h"

namespace vorn {

/// A configured action: its type, and the JSON of the content record that goes with that type.
template <class Type>
struct StoredEvent {
    Type EventType{};
    std::string ContentBodyRaw;

    std::string GetRawData() const { return ContentBodyRaw.empty() ? "{}" : ContentBodyRaw; }

    template <class T>
    void SaveContent(const T& data)
    {
        ContentBodyRaw = JsonPlugin::ToJson(data);
    }

    /// An action without content gives a default T; unreadable content gives none.
    template <class T>
    std::optional<T> GetContent() const
    {
        return JsonPlugin::FromJson<T>(GetRawData());
    }

    RECORD_FIELDS(EventType, ContentBodyRaw)
};

/// The actions that one occasion runs, in order.
template <class Event>
struct EventContainer {
    std::vector<Event> Events;

    void AddEvent(Event event) { Events.push_back(std::move(event)); }
    void RemoveEvent(const Event& event) { EraseFirst(Events, event); }
    bool IsEmpty() const { return Events.empty(); }

    /// Appends the other's actions and returns this container; but when only the other has any,
    /// it is the other that is returned.
    EventContainer& Merge(EventContainer& other)
    {
        if (other.IsEmpty()) return *this;
        if (IsEmpty()) return other;
        const auto added = other.Events;  // A copy, because `other` may be this container.
        Events.insert(Events.end(), added.begin(), added.end());
        return *this;
    }

    RECORD_FIELDS(Events)
};

}  // namespace vorn
