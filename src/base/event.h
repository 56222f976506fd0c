#pragma once

#include <algorithm>
#include <vector>

#include "base/callback.h"

namespace base {

/// A list of handlers, called in the order added. A handler may be there twice, and leaves by
/// itself when its owner is gone. Changes made by a handler count from the next call on.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    void Add(Handler handler)
    {
        std::erase_if(handlers, [](const Handler& old) { return !old; });
        handlers.push_back(std::move(handler));
    }

    /// Removes the latest handler with the same target and method, if there is one.
    void Remove(const Handler& handler)
    {
        const auto found = std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& other) {
            return other && other.IsSameMethod(handler);
        });
        if (found != handlers.rend()) handlers.erase(std::next(found).base());
    }

    void RemoveAllOf(const Owner* owner)
    {
        std::erase_if(handlers, [owner](const Handler& other) { return other.IsOwnedBy(owner); });
    }

    void Clear() { handlers.clear(); }

    bool Empty() const
    {
        return std::all_of(handlers.begin(), handlers.end(), [](const auto& h) { return !h; });
    }

    void operator()(Args... args) const
    {
        const auto snapshot = handlers;
        for (const Handler& handler : snapshot) {
            handler(args...);
        }
    }

private:
    std::vector<Handler> handlers;
};

}  // namespace base
