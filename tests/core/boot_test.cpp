/*
 * Plays the boot scene up to the request for the next scene and checks where the player is sent. A
 * player with a finished tutorial and a car goes on without a race; the others get the first
 * tutorial race, which is left ready in the static members of RaceBuilder. The player's profile
 * must therefore be set up before PlayLogo.
 */
#include "core/model/friction_type.h"
#include "core/model/race_options.h"
#include "core/player/player_manager.h"
#include "core/player/tutorial_progress.h"
#include "engine/scene/scenes.h"
#include "plain_car.h"
#include "race/model/race_builder.h"
#include "services/platform.h"
#include "support/game_test.h"

namespace core {
namespace {

using race::RaceBuilder;

struct NotedAnalytics : services::Analytics {
    bool Start(std::string_view) override { return true; }
    void Send(const services::AnalyticsEvent& event) override { events.push_back(event); }

    std::vector<services::AnalyticsEvent> events;
};

class BootTest : public support::GameTest {
protected:
    /// Stops as soon as the next scene is asked for.
    const std::vector<services::AnalyticsEvent>& PlayLogo()
    {
        // Replaced before the scene is loaded, so that events sent during the boot are caught. The
        // returned reference lives as long as this analytics object stays in place.
        auto& analytics = services::Platform::Current().analytics;
        analytics = std::make_unique<NotedAnalytics>();
        LoadScene("Boot");
        RunUntil("the end of the logo", engine::scenes::IsLoading);
        return static_cast<NotedAnalytics&>(*analytics).events;
    }
};

TEST_F(BootTest, ANewPlayerIsSentToRaceRariva)
{
    const auto& events = PlayLogo();

    // Stops the test here if there is no opponent, since the next lines dereference it.
    ASSERT_TRUE(RaceBuilder::opponent);
    EXPECT_EQ(RaceBuilder::opponent->racerName, "Rariva");
    EXPECT_GT(RaceBuilder::opponent->racerCar.GetWeight(), 0);
    EXPECT_EQ(RaceBuilder::player.racerCar.frictionType, FrictionType::Track);
    EXPECT_EQ(RaceBuilder::raceLength, RaceLength::Half_Mile);
    EXPECT_TRUE(RaceBuilder::loadingDone);
    ASSERT_EQ(events.size(), 1);
    // The checked at() throws if the event has fewer than two parameters, so the plain index below
    // is in range.
    EXPECT_EQ(events[0].parameters.at(1).first, "Tutorial_StartMap");
    EXPECT_EQ(std::get<std::string>(events[0].parameters[1].second), Player().tutorialMap);
}

TEST_F(BootTest, AReturningPlayerSkipsTheTutorial)
{
    Player().GetProfile().tutorialComplete = true;
    Player().AdNewCar(tests::PlainCar(), "A", true);
    EXPECT_TRUE(PlayLogo().empty());
    EXPECT_FALSE(RaceBuilder::opponent);
}

TEST_F(BootTest, APlayerWhoseCarsWereLostRepeatsTheTutorialButKeepsTheRest)
{
    // The tutorial counts as complete but no car is added, and that alone must lead back to the
    // first race.
    Player().GetProfile() = {.rank = 12, .tutorialComplete = true};
    Player().chooseCarTutorial = true;
    PlayLogo();
    EXPECT_TRUE(IsFirstTutorialRace());
    EXPECT_TRUE(RaceBuilder::opponent);
    // Only the tutorial starts over; progress such as the rank survives.
    EXPECT_EQ(Player().GetProfile().rank, 12);
}

}  // namespace
}  // namespace core
