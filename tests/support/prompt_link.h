#pragma once

#include <atomic>
#include <functional>

namespace services::rooms {
class RoomClient;
}

namespace support {

/// Counts what the games of one test have told their room service.
using RoomTraffic = std::atomic<unsigned>;

/// Takes the network's delay out of a stepped game: the client's links wait, in real time, until
/// the server has dealt with whatever was sent. So every answer arrives on the next frame, however
/// busy the machine is. Games that share `traffic` get each other's messages just as promptly.
/// While `held` says so, what arrives is kept from the game.
void MakeLinksPrompt(services::rooms::RoomClient& client, RoomTraffic& traffic,
                     std::function<bool()> held = {});

}  // namespace support
