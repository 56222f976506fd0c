#include "core/analytics/services_manager.h"

#include "base/log.h"
#include "services/platform.h"

namespace core {

REGISTER_COMPONENT(ServicesManager);

void ServicesManager::OnRegistered()
{
    AnalyticsRequests::send.Add({this, &ServicesManager::SendAnalytics});
    if (!services::Platform::Current().analytics->Start("production")) {
        base::log::Warning("Analytics could not be started");
    }
}

void ServicesManager::SendAnalytics(AnalyticsName name, std::initializer_list<Parameter> parameters)
{
    services::AnalyticsEvent event{.name = fmt::to_string(name)};
    for (const auto& [key, value] : parameters) {
        event.parameters.emplace_back(base::EnumName(key), value);
    }
    services::Platform::Current().analytics->Send(event);
}

}  // namespace core
