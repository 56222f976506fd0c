/*
 * Finds the story chapter for the player's place in the career and whether it still has to be
 * told.
 */
#include "modes/model/career/career_story.h"

#include <algorithm>

#include "core/player/player_manager.h"
#include "engine/scene/assets.h"
#include "modes/model/career/career_data.h"

namespace modes {

const CareerStory& CareerStory::Get()
{
    return engine::LoadAsset<CareerStory>("CareerStory");
}

int CareerStory::GetChapterIndex() const
{
    const CareerData& career = core::Player().GetCareerData();
    const auto found = std::ranges::find_if(chapters, [&](const Chapter& chapter) {
        return chapter.teamTrigger == career.currentTeam &&
               chapter.opponentTrigger == career.currentOpponent;
    });
    // The first match wins if two chapters share a trigger.
    return found == chapters.end() ? kNoChapter : static_cast<int>(found - chapters.begin());
}

int CareerStory::GetDueChapter() const
{
    const std::vector<int>& told = core::Player().GetCareerData().careerStoryDatas;
    if (told.empty()) return 0;
    const int chapter = GetChapterIndex();
    // With no chapter at this place the index is already kNoChapter, so both branches then give
    // the same answer.
    return std::ranges::count(told, chapter) > 0 ? kNoChapter : chapter;
}

}  // namespace modes
