/*
 * Sends online updates either on a timer or when a configured backend call is observed, as the
 * configured behavior says; with any other behavior StartUpdate sends nothing. Dispose ends both
 * ways.
 */
#include "vorn/modules/profile/online_status_processor.h"

#include "services/backend/backend_access.h"
#include "services/backend/backend_client.h"
#include "vorn/core/records/common/lists.h"
#include "vorn/core/records/profile/functions.h"
#include "vorn/core/routine_runner.h"
#include "vorn/modules/profile/profile.h"

namespace vorn {

// The triggers are kept by reference, so the configuration has to outlive this object.
OnlineStatusProcessor::OnlineStatusProcessor(IProfile& profile, const ProfileConfigData& configData,
                                             IRoutineRunner& runner)
    : profile(profile),
      runner(runner),
      updateBehavior(configData.OnlineUpdateBehavior),
      updateInterval(configData.UpdateInterval),
      triggers(configData.TriggerMethods)
{
}

void OnlineStatusProcessor::StartUpdate()
{
    // Set before the routine starts, because the loop ends as soon as it reads false.
    isStarted = true;
    if (updateBehavior == OnlineStatusBehavior::LOOP_UPDATE) {
        runner.StartRoutine(UpdateLoop());
    } else if (updateBehavior == OnlineStatusBehavior::WHEN_SPECIFIC_CALLS) {
        services::Backend().OnCall.Add({this, &OnlineStatusProcessor::OnBackendCall});
    }
}

void OnlineStatusProcessor::Dispose()
{
    services::Backend().OnCall.RemoveAllOf(this);
    isStarted = false;
    runner.StopAllRoutines();
}

engine::Routine OnlineStatusProcessor::UpdateLoop()
{
    while (isStarted) {
        // Waiting comes first: with an interval of 30, the first update goes out 30 seconds after
        // the start.
        co_await engine::Seconds(static_cast<float>(updateInterval));
        profile.UpdateOnlineState(nullptr);
    }
}

void OnlineStatusProcessor::OnBackendCall(std::string_view function)
{
    // An update that triggered itself would never end.
    if (function.empty() || function == AzureFunctions::UpdateProfileOnlineStateMethod.name) return;
    if (Contains(triggers, function)) profile.UpdateOnlineState(nullptr);
}

}  // namespace vorn
