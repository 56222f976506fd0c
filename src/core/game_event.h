#pragma once

#include <vector>

#include "base/callback.h"

namespace core {

class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;

    virtual void OnEventRaised() = 0;
};

/// A channel without arguments. A listener must leave it before it is destroyed.
class AbstractGameEvent {
public:
    /// A listener is held once, however often it is added.
    void AddListener(IGameEventListener* listener);
    void RemoveLitener(IGameEventListener* listener) { std::erase(eventListeners, listener); }
    /// Calls the listeners from the last to the first.
    void Raise() const;

private:
    std::vector<IGameEventListener*> eventListeners;
};

/// Passes an event, which must outlive it, on to a handler.
class GenericGameEventListener : public IGameEventListener {
public:
    GenericGameEventListener(AbstractGameEvent& gameEvent, base::Callback<> eventHandler)
        : GameEvent(gameEvent), EventHandler(std::move(eventHandler))
    {
    }
    ~GenericGameEventListener() override { UnSubscribe(); }

    void Subscribe() { GameEvent.AddListener(this); }
    void UnSubscribe() { GameEvent.RemoveLitener(this); }
    void OnEventRaised() override { EventHandler(); }

private:
    AbstractGameEvent& GameEvent;
    base::Callback<> EventHandler;
};

}  // namespace core
