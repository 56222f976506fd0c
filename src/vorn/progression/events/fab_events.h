/*
 * Declares the event queries that the events module sends, as an interface and its implementation
 * on top of FabExecuter, with answers arriving through callbacks.
 */
#pragma once

#include <string>

#include "vorn/core/fab_executer.h"
#include "vorn/core/records/events/functions.h"

namespace vorn {

/// The backend calls of the events module. The requests name no player.
class IFabEvents {
public:
    // The two filters travel in one request, so a caller can ask for the running events of one
    // category in a single call.
    virtual void GetEventsList(bool activeOnly, const std::string& category,
                               Completion<FunctionGetVornEventsResult> onReply,
                               OnFailed onFailed) = 0;
    virtual void GetEventByID(const std::string& eventID,
                              Completion<FunctionGetVornEventResult> onReply,
                              OnFailed onFailed) = 0;
    virtual void GetEventsBadge(const std::string& category,
                                Completion<FunctionBadgeResult> onReply, OnFailed onFailed) = 0;

protected:
    // Not virtual and protected: the interface pointer that the module keeps cannot be used to
    // delete the object.
    ~IFabEvents() = default;
};

// Adds no fields, so overlapping queries share nothing at this level.
class FabEvents : public FabExecuter, public IFabEvents {
public:
    void GetEventsList(bool activeOnly, const std::string& category,
                       Completion<FunctionGetVornEventsResult> onReply, OnFailed onFailed) override;
    void GetEventByID(const std::string& eventID, Completion<FunctionGetVornEventResult> onReply,
                      OnFailed onFailed) override;
    void GetEventsBadge(const std::string& category, Completion<FunctionBadgeResult> onReply,
                        OnFailed onFailed) override;
};

}  // namespace vorn
