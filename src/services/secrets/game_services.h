#pragma once

#include <optional>
#include <string>

#include "base/event.h"
#include "base/owner.h"

namespace services {

/// The platform's game services, as far as they tell who is playing. The player's id is a random
/// secret of this installation, so they refuse where there is no protected storage to keep it in.
class GameServices : private base::Owner {
public:
    /// The id is the whole credential of the player's account: never show or log it.
    /// It is absent when the player was not authenticated, for whatever reason.
    base::Event<const std::optional<std::string>&> OnAuthStatusChange;

    /// Answers through the event, on a later frame.
    void Authenticate();
};

}  // namespace services
