#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/model/career/career_team.h"
#include "modes/widgets/card_look.h"

namespace core {
enum class RaceDifficulty : std::int32_t;
}  // namespace core

namespace modes {

/// The card of one opponent of the career: beaten, next, or a silhouette that is still ahead.
class CareerOpponentHolder : public engine::Component {
public:
    /// Fills the card and switches it on. `index` counts from 0.
    void SetData(const CareerTeam& team, int index, CardLook look);

private:
    void ShowChallenge(const CareerTeam::Helper& opponent);
    void AsignDifficulty(core::RaceDifficulty difficulty);

    engine::Object requiredClassObj;
    ui::Image teamLogoImage;
    ui::Image characterImage;
    ui::Image topCornerImage;
    ui::Image carImage;
    ui::Image classImage;
    std::vector<ui::Image> difficultyImages;
    ui::Text classText;
    ui::Text opponentNumberText;
    ui::Text opponentNameText;
    ui::Text statusText;
    ui::Text rewardText;

    SCENE_FIELDS(requiredClassObj, teamLogoImage, characterImage, topCornerImage, carImage,
                 classImage, difficultyImages, classText, opponentNumberText, opponentNameText,
                 statusText, rewardText)
};

}  // namespace modes
