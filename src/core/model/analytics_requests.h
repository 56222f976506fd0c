#pragma once

#include <initializer_list>
#include <utility>

#include "base/event.h"
#include "core/model/analytics_names.h"
#include "services/analytics/analytics.h"

namespace core {

using AnalyticsParameter = std::pair<AnalyticsParameterName, services::AnalyticsValue>;

/// How the rules report usage, which they do not send themselves: the services manager takes
/// every report from its start, at once, and without one a report is dropped.
struct AnalyticsRequests {
    static inline base::Event<AnalyticsName, std::initializer_list<AnalyticsParameter>> send;
};

}  // namespace core
