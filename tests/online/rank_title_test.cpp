/*
 * Checks how an avatar id becomes a rank title: ids count from 1, so "12" gives names[11], and an
 * empty id gives the first title.
 */
#include <gmock/gmock.h>

#include "core/model/repetitive_text.h"
#include "online/model/rank_title.h"

namespace online {
namespace {

TEST(RankTitleOfAvatar, NamesTheRankKeptInTheAvatarId)
{
    const auto& names = core::RepetitiveText::RANK_NAMES;
    EXPECT_EQ(RankTitleOfAvatar("12"), names[11]);
    EXPECT_EQ(RankTitleOfAvatar("1"), names.front());
    EXPECT_EQ(RankTitleOfAvatar("150"), names.back());
    EXPECT_EQ(RankTitleOfAvatar(""), names.front());
}

TEST(RankTitleOfAvatar, GivesNoneForAnIdThatNamesNoRank)
{
    // Just outside 1 to 150, or not purely digits.
    for (const std::string_view id : {"0", "151", "-3", "12a", " 12", "rookie"}) {
        EXPECT_EQ(RankTitleOfAvatar(id), std::nullopt) << id;
    }
}

}  // namespace
}  // namespace online
