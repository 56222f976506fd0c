#pragma once

#include "vorn/core/fab_executer.h"
#include "vorn/core/records/common/constants.h"
#include "vorn/core/records/matchmaking/functions.h"

namespace vorn {

/// The backend calls of the matchmaking module.
class IFabMatchmaking {
public:
    virtual void GetMatchmakingList(Completion<services::QueueList> onReply, OnFailed onFailed) = 0;
    virtual void GetQueue(const std::string& queueName, Completion<services::QueueConfig> onReply,
                          OnFailed onFailed) = 0;
    virtual void CreateTicket(const std::string& queueName, int waitSeconds,
                              const std::string& entityID, const std::string& attributes,
                              Completion<services::TicketKey> onReply, OnFailed onFailed) = 0;
    virtual void GetMatchmakingTicket(const std::string& queueName, const std::string& ticketID,
                                      Completion<services::Ticket> onReply, OnFailed onFailed) = 0;
    virtual void CancelMatchForPlayer(const std::string& queueName, const std::string& entityID,
                                      Completion<services::Done> onReply, OnFailed onFailed) = 0;
    /// Asks the matchmaking service itself.
    virtual void GetMatch(const services::MatchKey& match, Completion<services::Match> onReply,
                          OnFailed onFailed) = 0;
    /// Asks through the cloud function.
    virtual void GetMatch(const std::string& queueName, const std::string& matchID,
                          Completion<services::Match> onReply, OnFailed onFailed) = 0;

protected:
    ~IFabMatchmaking() = default;
};

class FabMatchmaking : public FabExecuter, public IFabMatchmaking {
public:
    void GetMatchmakingList(Completion<services::QueueList> onReply, OnFailed onFailed) override;
    void GetQueue(const std::string& queueName, Completion<services::QueueConfig> onReply,
                  OnFailed onFailed) override;
    void CreateTicket(const std::string& queueName, int waitSeconds, const std::string& entityID,
                      const std::string& attributes, Completion<services::TicketKey> onReply,
                      OnFailed onFailed) override;
    void GetMatchmakingTicket(const std::string& queueName, const std::string& ticketID,
                              Completion<services::Ticket> onReply, OnFailed onFailed) override;
    void CancelMatchForPlayer(const std::string& queueName, const std::string& entityID,
                              Completion<services::Done> onReply, OnFailed onFailed) override;
    void GetMatch(const services::MatchKey& match, Completion<services::Match> onReply,
                  OnFailed onFailed) override;
    void GetMatch(const std::string& queueName, const std::string& matchID,
                  Completion<services::Match> onReply, OnFailed onFailed) override;
};

}  // namespace vorn
