#pragma once

#include <initializer_list>
#include <utility>

#include "core/abstract_singleton.h"
#include "core/model/analytics_requests.h"

namespace core {

/// Starts the analytics service, and is the one way to send it an event: the rules' reports come
/// through it too.
class ServicesManager : public AbstractSingleton<ServicesManager> {
public:
    using Parameter = AnalyticsParameter;

    static void SendAnalytics(AnalyticsName name, std::initializer_list<Parameter> parameters = {});

private:
    void OnRegistered() override;
};

}  // namespace core
