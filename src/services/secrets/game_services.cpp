#include "services/secrets/game_services.h"

#include "engine/time/routine.h"
#include "services/backend/backend_access.h"
#include "services/secrets/secret_store.h"

namespace services {
namespace {

constexpr char kPlayerIDName[] = "GameServicesPlayerID";

engine::Routine Answer(GameServices* services)
{
    co_await engine::NextFrame();
    // Only its use shows whether the store works.
    std::optional<std::string> playerID = Secrets().KeptRandomID(kPlayerIDName);
    if (!Secrets().IsLasting()) playerID.reset();
    services->OnAuthStatusChange(playerID);
}

}  // namespace

void GameServices::Authenticate()
{
    engine::StartRoutine(this, Answer(this));
}

}  // namespace services
