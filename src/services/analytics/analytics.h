#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace services {

using AnalyticsValue = std::variant<bool, int, std::string>;

struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, AnalyticsValue>> parameters;
};

/// Where the game's usage events go. Events sent before a successful start are dropped.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual bool Start(std::string_view environment) = 0;
    virtual void Send(const AnalyticsEvent& event) = 0;
};

}  // namespace services
