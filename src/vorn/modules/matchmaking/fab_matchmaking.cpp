#include "vorn/modules/matchmaking/fab_matchmaking.h"

namespace vorn {

void FabMatchmaking::GetMatchmakingList(Completion<services::QueueList> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetMatchmakingListMethod, {}, onReply, onFailed);
}

void FabMatchmaking::GetQueue(const std::string& queueName,
                              Completion<services::QueueConfig> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetMatchmakingQueueMethod, {.Queue = queueName}, onReply, onFailed);
}

void FabMatchmaking::CreateTicket(const std::string& queueName, int waitSeconds,
                                  const std::string& entityID, const std::string& attributes,
                                  Completion<services::TicketKey> onReply, OnFailed onFailed)
{
    Call(services::endpoints::kCreateTicket,
         {queueName, {entityID, VornConstants::EntityPlayerType}, attributes, waitSeconds}, onReply,
         onFailed);
}

void FabMatchmaking::GetMatchmakingTicket(const std::string& queueName, const std::string& ticketID,
                                          Completion<services::Ticket> onReply, OnFailed onFailed)
{
    Call(services::endpoints::kGetTicket, {queueName, ticketID}, onReply, onFailed);
}

void FabMatchmaking::CancelMatchForPlayer(const std::string& queueName, const std::string& entityID,
                                          Completion<services::Done> onReply, OnFailed onFailed)
{
    Call(services::endpoints::kCancelTickets,
         {queueName, {entityID, VornConstants::EntityPlayerType}}, onReply, onFailed);
}

void FabMatchmaking::GetMatch(const services::MatchKey& match, Completion<services::Match> onReply,
                              OnFailed onFailed)
{
    Call(services::endpoints::kGetMatch, match, onReply, onFailed);
}

void FabMatchmaking::GetMatch(const std::string& queueName, const std::string& matchID,
                              Completion<services::Match> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetMatchMethod, {.Queue = queueName, .MatchID = matchID}, onReply,
            onFailed);
}

}  // namespace vorn
