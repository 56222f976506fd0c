#pragma once

#include <array>
#include <cstddef>
#include <string_view>

/// The backend's work queues and the storage containers behind them.
namespace vorn::AzureQueues {

inline constexpr std::string_view BattlePassPostProcessQueue = "BattlePassPostProcess";
inline constexpr std::string_view StartVornEventQueue = "StartVornEvent";
inline constexpr std::string_view StopVornEventQueue = "StopVornEvent";
inline constexpr std::string_view ExecuteVornEventQueue = "ExecuteVornEvent";

inline constexpr std::string_view BattlePassQueueName = "vorn-battlepass-queue";
inline constexpr std::string_view StartEventQueueName = "vorn-start-event-queue";
inline constexpr std::string_view StopEventQueueName = "vorn-stop-event-queue";
inline constexpr std::string_view ExecuteEventQueueName = "vorn-execute-event-queue";

inline constexpr std::array AllQueues{BattlePassPostProcessQueue, StartVornEventQueue,
                                      StopVornEventQueue, ExecuteVornEventQueue};

/// The empty text for anything but a queue's exact name.
constexpr std::string_view GetQueueContainerName(std::string_view queue)
{
    constexpr std::array kContainers{BattlePassQueueName, StartEventQueueName, StopEventQueueName,
                                     ExecuteEventQueueName};
    for (std::size_t i = 0; i < AllQueues.size(); ++i) {
        if (AllQueues[i] == queue) return kContainers[i];
    }
    return {};
}

}  // namespace vorn::AzureQueues
