#pragma once

#include <string>

#include "vorn/core/completion.h"
#include "vorn/core/records/events/results.h"
#include "vorn/core/vorn_module.h"

namespace vorn {

class IFabEvents;

/// The timed events that the backend runs. The game only shows them; it never starts or stops
/// one. Nothing is cached.
class IEventsModule {
public:
    virtual void GetEvents(const VornGetEventsRequest& request,
                           Completion<VornGetEventsResult> done) = 0;
    virtual void GetEventByID(const std::string& eventID, Completion<VornGetEventResult> done) = 0;
    /// How many events of the category are running.
    virtual void GetEventsBadge(const std::string& category, Completion<VornBadgeResult> done) = 0;

protected:
    ~IEventsModule() = default;
};

class VornEventsModule : public VornModule, public IEventsModule {
public:
    void GetEvents(const VornGetEventsRequest& request,
                   Completion<VornGetEventsResult> done) override;
    void GetEventByID(const std::string& eventID, Completion<VornGetEventResult> done) override;
    void GetEventsBadge(const std::string& category, Completion<VornBadgeResult> done) override;

private:
    void Init() override;

    IFabEvents* fabEvents = nullptr;
};

}  // namespace vorn
