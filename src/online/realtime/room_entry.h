#pragma once

#include "base/owner.h"

namespace online {

/// A screen's request to enter a room, from the moment it is sent until the room service answers.
/// Only the newest request counts, and back or close drops it: its answer then changes nothing on
/// the screen, and a room that it brings is to be left at once.
class RoomEntry {
public:
    /// `sent` is the room client's word on the request; nothing is awaited if it was refused.
    bool Sent(bool sent)
    {
        ties.DropTies();
        if (sent) awaited = ties.GetWatch();
        return sent;
    }

    void Drop() { ties.DropTies(); }

    /// The answer has come: true if it is the one that the screen awaits.
    bool Take()
    {
        const bool wanted = awaited.Alive();
        ties.DropTies();
        return wanted;
    }

private:
    base::Owner ties;
    base::Watch awaited;
};

}  // namespace online
