#pragma once

#include "base/date_time.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace vorn {

/// A row of a clan's pending list: an invitation or join request that waits until it expires, and
/// is accepted or declined on the spot. Its answers are about the record it shows: showing another
/// drops those still on their way.
class ClanPendingRow : public engine::Component {
public:
    virtual void OnAccept() = 0;
    virtual void OnDecline() = 0;

protected:
    /// Begins to show a record that waits until `expiresUtc`.
    void ShowPending(base::DateTime expiresUtc);

private:
    ui::Text expires;

    SCENE_FIELDS(expires)
    SCENE_OPERATIONS(OnAccept, OnDecline)
};

}  // namespace vorn
