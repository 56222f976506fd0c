#include "vorn/modules/matchmaking/matchmaking_module.h"

#include "vorn/core/routine_runner.h"
#include "vorn/modules/matchmaking/fab_matchmaking.h"
#include "vorn/modules/profile/profile_module.h"

namespace vorn {
namespace {

VornError SearchCancelled()
{
    return {.VornCode = ErrorCode::ACTION_BLOCKED, .Message = "The search was cancelled"};
}

std::vector<VornMatchmakingPlayer> PlayersOf(const services::Match& match)
{
    std::vector<VornMatchmakingPlayer> players;
    for (const services::MatchMember& member : match.Members) {
        players.push_back(VornMatchmakingPlayer::FromFabModel(member));
    }
    return players;
}

VornPlayerAttributes AttributesFor(const VornMatchmakingQueue& queue,
                                   const VornFindMatchRequest& request,
                                   const std::string& profileID, int level)
{
    VornPlayerAttributes attributes{.ProfileID = profileID};
    if (queue.IsLevelEquality) attributes.LevelEquality = std::to_string(level);
    if (queue.IsStringEquality) attributes.MatchmakingStringEquality = request.StringEqualityValue;
    if (queue.IsLevelDifference) attributes.LevelDifference = level;
    if (queue.IsValueDifference) attributes.ValueDifference = request.DifferenceValue;
    return attributes;
}

}  // namespace

void VornMatchmakingModule::Init()
{
    fabMatchmaking = &FabExecuter::Get<FabMatchmaking>();
    profile = &Get<VornProfileModule>();
}

void VornMatchmakingModule::OnLogout()
{
    AbandonAttempt();
    ClearInternalProcess();
}

void VornMatchmakingModule::GetMatchmakingQueuesList(Completion<VornGetMatchmakingListResult> done)
{
    const auto onReply = [done](const services::QueueList& reply) {
        VornGetMatchmakingListResult result;
        for (const services::QueueConfig& config : reply.Queues) {
            result.Queues.push_back(VornMatchmakingQueue::FromMatchConfig(config));
        }
        Succeed(done, std::move(result));
    };
    fabMatchmaking->GetMatchmakingList(onReply, FailWith(done));
}

void VornMatchmakingModule::GetMatchmakingQueue(const std::string& queueName,
                                                Completion<VornGetQueueResult> done)
{
    const auto onReply = [done](const services::QueueConfig& reply) {
        Succeed(done, {.Queue = VornMatchmakingQueue::FromMatchConfig(reply)});
    };
    fabMatchmaking->GetQueue(queueName, onReply, FailWith(done));
}

void VornMatchmakingModule::GetMatch(const std::string& queueName, const std::string& matchID,
                                     Completion<VornGetMatchResult> done)
{
    const auto onReply = [done](const services::Match& reply) {
        Succeed(done, {.ArrangementString = reply.Arrangement,
                       .MatchId = reply.MatchID,
                       .Members = PlayersOf(reply),
                       .RegionPreferences = reply.RegionPreferences,
                       .ServerDetails = reply.Server});
    };
    fabMatchmaking->GetMatch(queueName, matchID, onReply, FailWith(done));
}

void VornMatchmakingModule::FindMatch(const VornFindMatchRequest& request,
                                      Completion<VornFindMatchResult> done)
{
    AbandonAttempt();
    wantedQueue = request.QueueName;
    const Attempt attempt{request, profile->CachedLevelInfo().CurrentLevel,
                          latestAttempt.GetWatch(), done};

    if (activeQueue.empty() || activeQueue == request.QueueName) return ClearQueue(attempt);
    const auto onLeft = [this, attempt](const VornBaseResult& result) {
        if (MayGoOn(attempt, result)) ClearQueue(attempt);
    };
    CancelTickets(activeQueue, {this, onLeft});
}

void VornMatchmakingModule::CancelMatch(const std::string& queueName,
                                        Completion<VornBaseResult> done)
{
    if (queueName == wantedQueue) AbandonAttempt();
    CancelTickets(queueName, done);
}

void VornMatchmakingModule::AbandonAttempt()
{
    wantedQueue.clear();
    latestAttempt.DropTies();
}

bool VornMatchmakingModule::MayGoOn(const Attempt& attempt, const VornBaseResult& step) const
{
    if (step.IsSuccess && attempt.wanted.Alive()) return true;
    FailWith(attempt.done)(step.Error.value_or(SearchCancelled()));
    return false;
}

void VornMatchmakingModule::ClearQueue(const Attempt& attempt)
{
    const auto onQueue = [this, attempt](const VornGetQueueResult& result) {
        if (MayGoOn(attempt, result)) CreateTicket(attempt, result.Queue);
    };
    const auto onCleared = [this, attempt, onQueue](const VornBaseResult& result) {
        if (MayGoOn(attempt, result))
            GetMatchmakingQueue(attempt.request.QueueName, {this, onQueue});
    };
    CancelTickets(attempt.request.QueueName, {this, onCleared});
}

void VornMatchmakingModule::CreateTicket(const Attempt& attempt, const VornMatchmakingQueue& queue)
{
    const VornFindMatchRequest& request = attempt.request;
    const auto onCreated = [this, attempt, queue](const services::TicketKey& ticket) {
        const std::string& queueName = attempt.request.QueueName;
        if (!attempt.wanted.Alive()) {
            // Cancelling takes every ticket, so it would also end a newer search in this queue.
            if (queueName != wantedQueue) CancelTickets(queueName, nullptr);
            return FailWith(attempt.done)(SearchCancelled());
        }
        activeQueue = queueName;
        activeTicketID = ticket.TicketID;
        ReadNewTicket(queue, attempt.done);
    };
    const auto attributes = AttributesFor(queue, request, profile->ProfileID(), attempt.level);
    fabMatchmaking->CreateTicket(
        request.QueueName, request.WaitTime.value_or(VornConstants::MatchmakingDefaultWaitTime),
        profile->EntityID(), JsonPlugin::ToJson(attributes), {this, onCreated},
        FailWith(attempt.done));
}

void VornMatchmakingModule::ReadNewTicket(const VornMatchmakingQueue& queue,
                                          Completion<VornFindMatchResult> done)
{
    const auto onTicket = [this, id = activeTicketID, queue, done](const services::Ticket& ticket) {
        if (id != activeTicketID) return FailWith(done)(SearchCancelled());
        Succeed(done, {.TicketID = id, .CreatedDate = ticket.Created, .Queue = queue});
        if (id != activeTicketID) return;
        SetStatus(MatchmakingStatus::CreateTicket);
        ScheduleRefresh();
    };
    const auto onFailed = [this, id = activeTicketID, done](const VornError& error) {
        GiveUp(id, [done, error] { FailWith(done)(error); });
    };
    fabMatchmaking->GetMatchmakingTicket(activeQueue, activeTicketID, {this, onTicket},
                                         {this, onFailed});
}

void VornMatchmakingModule::ScheduleRefresh()
{
    if (activeTicketID.empty()) return;
    compareRoutine = RoutineRunner().StartRoutine(engine::CallAfter(
        VornConstants::MatchmakingRefreshTime, {this, &VornMatchmakingModule::RefreshTicket}));
}

void VornMatchmakingModule::RefreshTicket()
{
    const auto onTicket = [this, id = activeTicketID](const services::Ticket& ticket) {
        if (id == activeTicketID) Follow(ticket);
    };
    const auto retry = [this, id = activeTicketID](const VornError&) {
        if (id == activeTicketID) ScheduleRefresh();
    };
    fabMatchmaking->GetMatchmakingTicket(activeQueue, activeTicketID, {this, onTicket},
                                         {this, retry});
}

void VornMatchmakingModule::Follow(const services::Ticket& ticket)
{
    if (ticket.Status == MatchmakingUtils::StatusMatched) return StartMatch(ticket);
    if (ticket.Status == MatchmakingUtils::StatusCanceled) return EndAsCanceled();
    if (ticket.Status == MatchmakingUtils::StatusWaitingForMatch) {
        SetStatus(MatchmakingStatus::WaitingForMatch);
    } else if (ticket.Status == MatchmakingUtils::StatusWaitingForPlayers) {
        SetStatus(MatchmakingStatus::WaitingForPlayers);
    }
    ScheduleRefresh();
}

void VornMatchmakingModule::StartMatch(const services::Ticket& ticket)
{
    const auto onMatch = [this, id = activeTicketID,
                          queueName = ticket.QueueName](const services::Match& match) {
        if (id != activeTicketID) return;
        SetStatus(MatchmakingStatus::Matched);
        OnMatchStart({.MatchID = match.MatchID,
                      .TicketID = id,
                      .QueueName = queueName,
                      .Players = PlayersOf(match)});
    };
    const auto onFailed = [this, id = activeTicketID](const VornError&) { GiveUp(id, nullptr); };
    fabMatchmaking->GetMatch({ticket.QueueName, ticket.MatchID}, {this, onMatch}, {this, onFailed});
}

void VornMatchmakingModule::CancelTickets(const std::string& queueName,
                                          Completion<VornBaseResult> done)
{
    const auto onReply = [this, queueName, id = activeTicketID, done](const services::Done&) {
        Succeed(done);
        if (queueName == activeQueue && id == activeTicketID) EndAsCanceled();
    };
    fabMatchmaking->CancelMatchForPlayer(queueName, profile->EntityID(), {this, onReply},
                                         FailWith(done));
}

void VornMatchmakingModule::GiveUp(const std::string& ticketID, base::Callback<> then)
{
    if (ticketID != activeTicketID) return then();
    const auto end = [this, ticketID, then](const VornBaseResult&) {
        if (ticketID == activeTicketID) EndAsCanceled();
        then();
    };
    CancelTickets(activeQueue, {this, end});
}

void VornMatchmakingModule::EndAsCanceled()
{
    if (status != MatchmakingStatus::None) SetStatus(MatchmakingStatus::Canceled);
    ClearInternalProcess();
}

void VornMatchmakingModule::ClearInternalProcess()
{
    activeQueue.clear();
    activeTicketID.clear();
    compareRoutine.Stop();
    SetStatus(MatchmakingStatus::None);
}

void VornMatchmakingModule::SetStatus(MatchmakingStatus newStatus)
{
    if (newStatus != status) OnStatusChanged(newStatus);
    status = newStatus;
}

}  // namespace vorn
