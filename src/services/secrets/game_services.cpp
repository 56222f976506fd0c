/*
 * Answers Authenticate() from a routine that waits for the secret store without blocking the game,
 * then raises OnAuthStatusChange with the kept id or with none.
 */
#include "services/secrets/game_services.h"

#include "engine/time/routine.h"
#include "services/backend/backend_access.h"
#include "services/secrets/secret_store.h"

namespace services {
namespace {

constexpr char kPlayerIDName[] = "GameServicesPlayerID";

bool IsPlayerIDSettled()
{
    return Secrets().IsSettled(kPlayerIDName);
}

engine::Routine Answer(GameServices* services)
{
    co_await engine::NextFrame();
    co_await engine::Until(IsPlayerIDSettled);
    std::optional<std::string> playerID = Secrets().KeptRandomID(kPlayerIDName);
    // Only its use shows whether the store works.
    co_await engine::Until(IsPlayerIDSettled);
    // An id that will not be kept would differ at the next start, so none is given.
    if (!Secrets().IsLasting()) playerID.reset();
    services->OnAuthStatusChange(playerID);
}

}  // namespace

void GameServices::Authenticate()
{
    engine::StartRoutine(this, Answer(this));
}

}  // namespace services
