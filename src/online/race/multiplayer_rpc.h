#pragma once

#include "engine/scene/component.h"

namespace services::rooms {
struct RemoteCall;
}

namespace online {

/// On each car of an online race: the few calls that keep the two sides' races in step. Only the
/// own car sends, and what it sends runs on its copy on the other side.
class MultiplayerRPC : public engine::Component {
public:
    /// Makes it the car of the player with this number.
    void Adopt(int playerNumber);

    void SendStartCinematicRPC() const;
    /// The master sends nothing, so the end of the other side's intro starts both countdowns.
    void SendStartCoundDownRPC() const;
    void SendShiftGearRPC() const;
    void SendNosRPC() const;

private:
    void OnStart() override;
    void OnCalled(const services::rooms::RemoteCall& call);
    bool IsMine() const;

    int objectID = 0;
    bool counted = false;  ///< A car is counted once, however often its side says it has started.
};

}  // namespace online
