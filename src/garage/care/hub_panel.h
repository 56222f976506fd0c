#pragma once

#include "core/screens/view_componenet.h"

namespace garage {

/// A panel that a top bar opens over its scene. In the hub, swiping rests while it is open.
class HubPanel : public core::ViewComponenet {
public:
    using ViewComponenet::Hide;

    void Init() override;
    void Hide() override;
};

}  // namespace garage
