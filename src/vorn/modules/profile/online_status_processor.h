#pragma once

#include <string_view>

#include "base/owner.h"
#include "engine/time/routine.h"
#include "vorn/core/config/settings.h"

namespace vorn {

class IProfile;
class IRoutineRunner;

/// Decides when to tell the backend that the player is still there. It serves one sign-in.
class OnlineStatusProcessor : public base::Owner {
public:
    OnlineStatusProcessor(IProfile& profile, const ProfileConfigData& configData,
                          IRoutineRunner& runner);

    void StartUpdate();
    /// Stops every routine of the runner.
    void Dispose();

private:
    engine::Routine UpdateLoop();
    void OnBackendCall(std::string_view function);

    IProfile& profile;
    IRoutineRunner& runner;
    const OnlineStatusBehavior updateBehavior;
    const int updateInterval;  ///< Seconds.
    const std::vector<std::string>& triggers;
    bool isStarted = false;
};

}  // namespace vorn
