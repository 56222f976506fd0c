#pragma once

#include <initializer_list>
#include <utility>

#include "core/abstract_singleton.h"
#include "core/model/analytics_names.h"
#include "services/analytics/analytics.h"

namespace core {

/// Starts the analytics service, and is the one way to send it an event.
class ServicesManager : public AbstractSingleton<ServicesManager> {
public:
    using Parameter = std::pair<AnalyticsParameterName, services::AnalyticsValue>;

    static void SendAnalytics(AnalyticsName name, std::initializer_list<Parameter> parameters = {});

private:
    void OnRegistered() override;
};

}  // namespace core
