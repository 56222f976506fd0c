/*
 * Keeps distinct listeners in the order they joined and raises the event over a reversed copy of
 * the list, so that handlers may add or remove listeners meanwhile.
 */
#include "core/game_event.h"

#include <algorithm>

namespace core {

void AbstractGameEvent::AddListener(IGameEventListener* listener)
{
    if (std::ranges::count(eventListeners, listener) == 0) eventListeners.push_back(listener);
}

void AbstractGameEvent::Raise() const
{
    // A listener added during the round is not in the copy and waits for the next Raise.
    const std::vector snapshot(eventListeners.rbegin(), eventListeners.rend());
    for (IGameEventListener* listener : snapshot) {
        // An earlier listener may have removed this one.
        if (std::ranges::count(eventListeners, listener) > 0) listener->OnEventRaised();
    }
}

}  // namespace core
