/*
 * Declares the rank display, which redraws itself whenever it is enabled; an owner that may have
 * changed the rank while it is visible calls UpdateRankHolder itself.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace menu {

/// The player's rank, and the way to the next one.
class PlayerRankHolder : public engine::Component {
public:
    void UpdateRankHolder();

private:
    void OnEnable() override { UpdateRankHolder(); }

    ui::Text currentRankText;
    ui::Image myRankImage;
    ui::Image rankSlider;
    ui::Text valuesText;
    ui::Text nextRankText;
    ui::Image nextRankImage;
    engine::Object nextRankParent;

    SCENE_FIELDS(currentRankText, myRankImage, rankSlider)
    OPTIONAL_SCENE_FIELDS(valuesText, nextRankText, nextRankImage, nextRankParent)
};

}  // namespace menu
