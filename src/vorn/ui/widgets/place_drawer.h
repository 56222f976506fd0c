#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace vorn {

/// The place of a leaderboard row: a medal for the first places, the number after them.
class PlaceDrawer : public engine::Component {
public:
    /// `place` counts from 0, as the leaderboards give it.
    void Draw(int place);
    void Clear();

private:
    std::vector<engine::Object> places;  ///< The medals, in place order.
    ui::Text placeText;

    SCENE_FIELDS(places, placeText)
};

}  // namespace vorn
