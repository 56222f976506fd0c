#pragma once

#include <string>

#include "base/event.h"
#include "engine/time/routine.h"
#include "vorn/core/completion.h"
#include "vorn/core/records/matchmaking/results.h"
#include "vorn/core/vorn_module.h"

namespace vorn {

class IFabMatchmaking;
class IProfile;

/// How far a search has come.
NAMED_ENUM(MatchmakingStatus, None, CreateTicket, WaitingForPlayers, WaitingForMatch, Canceled,
           Matched);

/// Finds opponents through the backend's queues, one search at a time.
class IMatchmaking {
public:
    /// Raised before `Status` shows the new value. A search that is given up raises Canceled, then
    /// None.
    base::Event<MatchmakingStatus> OnStatusChanged;
    base::Event<const VornStartMatchResult&> OnMatchStart;

    /// These two are empty without a search, and outlast a match until the next search or cancel.
    virtual const std::string& ActiveQueue() const = 0;
    virtual const std::string& ActiveTicketID() const = 0;
    virtual MatchmakingStatus Status() const = 0;

    virtual void GetMatchmakingQueuesList(Completion<VornGetMatchmakingListResult> done) = 0;
    virtual void GetMatchmakingQueue(const std::string& queueName,
                                     Completion<VornGetQueueResult> done) = 0;
    virtual void GetMatch(const std::string& queueName, const std::string& matchID,
                          Completion<VornGetMatchResult> done) = 0;
    /// Ends any earlier search. Success means that the player is now waiting in the queue.
    virtual void FindMatch(const VornFindMatchRequest& request,
                           Completion<VornFindMatchResult> done) = 0;
    /// Withdraws the player from this queue; a search in another one goes on.
    virtual void CancelMatch(const std::string& queueName, Completion<VornBaseResult> done) = 0;

protected:
    ~IMatchmaking() = default;
};

/// Replies can be overtaken by a cancel, a sign-out or a new search, so each handler first checks
/// that its search is still the wanted one.
class VornMatchmakingModule : public VornModule, public IMatchmaking {
public:
    const std::string& ActiveQueue() const override { return activeQueue; }
    const std::string& ActiveTicketID() const override { return activeTicketID; }
    MatchmakingStatus Status() const override { return status; }

    void GetMatchmakingQueuesList(Completion<VornGetMatchmakingListResult> done) override;
    void GetMatchmakingQueue(const std::string& queueName,
                             Completion<VornGetQueueResult> done) override;
    void GetMatch(const std::string& queueName, const std::string& matchID,
                  Completion<VornGetMatchResult> done) override;
    void FindMatch(const VornFindMatchRequest& request,
                   Completion<VornFindMatchResult> done) override;
    void CancelMatch(const std::string& queueName, Completion<VornBaseResult> done) override;

private:
    /// A search on its way to a ticket.
    struct Attempt {
        VornFindMatchRequest request;
        int level = 0;
        base::Watch wanted;
        Completion<VornFindMatchResult> done;
    };

    void Init() override;
    void OnLogout() override;
    void AbandonAttempt();
    /// When it may not, the attempt's caller has been told why.
    bool MayGoOn(const Attempt& attempt, const VornBaseResult& step) const;
    void ClearQueue(const Attempt& attempt);
    void CreateTicket(const Attempt& attempt, const VornMatchmakingQueue& queue);
    void ReadNewTicket(const VornMatchmakingQueue& queue, Completion<VornFindMatchResult> done);
    void ScheduleRefresh();
    void RefreshTicket();
    void Follow(const services::Ticket& ticket);
    void StartMatch(const services::Ticket& ticket);
    void CancelTickets(const std::string& queueName, Completion<VornBaseResult> done);
    /// Withdraws a ticket that cannot be followed; its search ends even if that fails.
    void GiveUp(const std::string& ticketID, base::Callback<> then);
    void EndAsCanceled();
    void ClearInternalProcess();
    void SetStatus(MatchmakingStatus newStatus);

    std::string activeQueue;
    std::string activeTicketID;
    MatchmakingStatus status = MatchmakingStatus::None;
    std::string wantedQueue;  ///< Of the latest search, from before it has a ticket.
    base::Owner latestAttempt;
    engine::RoutineHandle compareRoutine;
    IFabMatchmaking* fabMatchmaking = nullptr;
    const IProfile* profile = nullptr;
};

}  // namespace vorn
