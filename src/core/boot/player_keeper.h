#pragma once

#include <memory>
#include <string>
#include <system_error>

#include "core/abstract_singleton.h"
#include "engine/time/routine.h"

namespace core {

class PlayerManager;
struct Settings;

/// Keeps the player for the life of the game, and shows the player what it tells: reached quests,
/// lost progress and failed saves, and the display settings.
class PlayerKeeper : public AbstractSingleton<PlayerKeeper> {
public:
    PlayerKeeper();
    ~PlayerKeeper() override;

private:
    void OnRegistered() override;
    void OnWriteFailed(std::error_code reason);
    /// A toast with the error sound, as soon as the player can see it.
    engine::Routine Warn(std::string message);

    std::unique_ptr<PlayerManager> player;
    double nextWriteWarning = 0;  ///< Real time of the game (s).
};

}  // namespace core
