// The screens that no journey reaches or waits out.

#include "core/model/race_options.h"
#include "core/model/scene_names.h"
#include "core/screens/ui_manager.h"
#include "engine/scene/scenes.h"
#include "modes/career/career_screen.h"
#include "modes/career/story_screen.h"
#include "modes/model/career/career_data.h"
#include "modes/model/career/career_story.h"
#include "modes/model/opponents/build_opponent.h"
#include "modes/model/views.h"
#include "modes/modes_fixture.h"
#include "race/model/race_builder.h"

namespace modes {
namespace {

using race::RaceBuilder;

class ModeScreensTest : public ModesTest {
protected:
    // The profile is changed before the scene loads, so that neither the tutorial nor a daily
    // reward stands in front of the hub when a test opens its own screen.
    void EnterHub()
    {
        core::Profile& profile = core::Player().GetProfile();
        profile.tutorialComplete = true;
        profile.dailyReward.currentDay = menu::DailyRewardPlayerData::kDayCount;
        LoadScene(core::SceneNames::MAIN_SCENE);
    }
};

TEST_F(ModeScreensTest, ThePresentationShowsEveryTeamAndThenStartsTheFirstCareerRace)
{
    Instantiate("import modes; TeamPresentation { visible: true }");
    for (const char* boss : {"El Javier", "Johnson", "Malik", "Sophia", "Wyatt", "Reynolds", "Ren",
                             "Roberto", "Tatsuya", "Shadow"}) {
        // The bosses must appear in this order. The three seconds after each one, the last
        // included, prove that the race does not start loading while a boss is being presented.
        RunUntil(boss, [&] { return Shows(boss); });
        RunSeconds(3);
        ASSERT_FALSE(engine::scenes::IsLoading());
    }
    RunUntil("the race",
             [] { return engine::scenes::CurrentName() == core::SceneNames::CITY_NIGHT; });
    EXPECT_EQ(RaceBuilder::gameType, core::GameType::Career);
    EXPECT_EQ(RaceBuilder::player.racerName, "Zaver's Brother");
    // The same name heads the career order in the CareerData test, which ties the presentation to
    // the first race.
    EXPECT_EQ(RaceBuilder::opponent->racerName, "Vargas");
    EXPECT_EQ(RaceBuilder::raceRewardsHolder.rewardLootBox, garage::LootBoxType::Common);
}

TEST_F(ModeScreensTest, TheCareerListKeepsTheNextRivalInViewWhenTheWindowChangesShape)
{
    core::Player().GetCareerData() = {
        .currentTeam = 2, .currentOpponent = 19, .careerStoryDatas = {0}};
    EnterHub();
    // The list is filled once, before the window changes. The shapes that follow are 20:9, 4:3 and
    // 16:9, and since SetData is not called again, the list has to bring the rival back into view
    // by itself after each resize.
    core::Views()
        .GetView<CareerScreen>(modes::views::CareerScreen)
        ->SetData(BuildOpponent::GetCareerTeam(2), 2);
    for (const glm::ivec2 window : {glm::ivec2(2400, 1080), {1024, 768}, {1280, 720}}) {
        ResizeWindow(window);
        RunSeconds(1);
        EXPECT_TRUE(Shows("Malik")) << window.x << "x" << window.y;
    }
}

/// A picture that is missing would be an error in the log.
TEST_F(ModeScreensTest, EveryChapterCanBeReadToItsEnd)
{
    EnterHub();
    const auto screen = core::Views().GetView<StoryScreen>(modes::views::StoryScreen);
    for (int chapter = 0; chapter < std::ssize(CareerStory::Get().chapters); ++chapter) {
        screen->SetData(chapter);
        for (const auto& line : CareerStory::Get().chapters[chapter].chapterTextDatas) {
            // The next tap waits for the full line to show, so no line can be skipped unseen.
            RunUntil(line.text, [&] { return Shows(line.text); });
            Tap("StoryScreen > nextButton");
        }
        // The same screen object serves all chapters, so it must have closed and given way to the
        // career before the next SetData.
        RunUntil("the career", [&] { return !screen->IsActive() && Shows("Drivers beaten"); });
    }
}

TEST_F(ModeScreensTest, ThePinkSlipComparisonWorksWithAndWithoutAnOpponent)
{
    EnterHub();
    // No opponent has been set in this test, and the first screen has to cope with that.
    core::Views().Show(modes::views::PinkSlipFirstScreen);
    RunSeconds(1);
    EXPECT_TRUE(Shows("no licence"));
    Tap("continueButton");
    RunSeconds(1);
    EXPECT_TRUE(Shows("Force Induction"));

    // The opponent must be in place before the second screen is shown, as that screen presents the
    // rival's car.
    RaceBuilder::opponent = Recruit(
        "Dana", cars::PrepareCar(cars::CarName::S_BRZ, {.system = cars::CarComponentType::Turbo}));
    core::Views().Show(modes::views::PinkSlipSecondScreen);
    RunSeconds(1);
    EXPECT_TRUE(Shows("Dana"));
    // The decimal comma is part of what is checked.
    EXPECT_TRUE(Shows("1,25"));
    EXPECT_FALSE(Shows("Force Induction"));
}

}  // namespace
}  // namespace modes
