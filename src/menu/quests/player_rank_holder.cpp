/*
 * Draws the player's current rank from freshly read rank data, then the next rank if there is one.
 */
#include "menu/quests/player_rank_holder.h"

#include "core/cards/car_info_holder.h"
#include "core/model/repetitive_text.h"
#include "core/player/player_manager.h"

namespace menu {

REGISTER_COMPONENT(PlayerRankHolder);

void PlayerRankHolder::UpdateRankHolder()
{
    const core::RankData data = core::Player().GetProfile().GetRankData();
    currentRankText.SetText(core::RepetitiveText::RANK_NAMES.at(data.rank));
    myRankImage.SetSprite(core::RankSprite(data.rank));
    rankSlider.SetFill(data.Progress());

    // At the last rank the widgets for the next one are hidden and the method returns early,
    // because rank + 1 would lie past the last rank.
    const bool hasNext = data.rank < core::Profile::kLastRank;
    valuesText.SetActive(hasNext);
    nextRankParent.SetActive(hasNext);
    if (!hasNext) return;
    valuesText.SetText(fmt::format("{}/{}", data.currentXp, data.neededXp));
    nextRankText.SetText(core::RepetitiveText::RANK_NAMES.at(data.rank + 1));
    nextRankImage.SetSprite(core::RankSprite(data.rank + 1));
}

}  // namespace menu
