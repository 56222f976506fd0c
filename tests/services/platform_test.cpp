/*
 * Checks the platform services through what they leave behind: files, the titles and addresses
 * that a detached shell records, and texts on screen. The fixture's tests share the current
 * platform and its shell, and move time by advancing the clock or running frames. The last test
 * needs no fixture and reads the text tables directly.
 */
#include "services/platform.h"

#include "base/content.h"
#include "base/table.h"
#include "engine/storage/storage.h"
#include "services/analytics/file_analytics.h"
#include "services/localization/localization.h"
#include "services/notifications/local_notifications.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace services {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class PlatformTest : public support::GameTest {
protected:
    // The cast throws if the platform has any other kind of shell, so no test goes on without the
    // recording one.
    DetachedShell& shell = dynamic_cast<DetachedShell&>(*Platform::Current().shell);
};

TEST_F(PlatformTest, AnalyticsGoToABoundedFileOnceStarted)
{
    const support::TemporaryFolder folder;
    const auto file = folder.Path() / "events.jsonl";
    FileAnalytics analytics(file);
    analytics.Send({"TooEarly"});
    ASSERT_TRUE(analytics.Start("production"));
    // The text alone is as long as the file may get, so the next event has to start a new file and
    // this one moves to ".old".
    analytics.Send({"Filler", {{"Text", std::string(FileAnalytics::kMostBytes, 'x')}}});
    analytics.Send({"Tutorial", {{"Step", true}, {"Map", "Port"}, {"Race", 3}}});

    // The pattern must match the whole file, so neither the filler nor the early event may be left
    // in it. The last dot takes the character that ends the line.
    EXPECT_THAT(*base::ReadFile(file),
                testing::MatchesRegex(R"(\{"time":"[^"]+","environment":"production",)"
                                      R"("event":"Tutorial","parameters":)"
                                      R"(\{"Step":true,"Map":"Port","Race":3\}\}.)"));
    EXPECT_EQ(base::ReadFile(file.string() + ".old")->find("TooEarly"), std::string::npos);
}

TEST_F(PlatformTest, RemindersOutlastARestartUnlessTheyFellDueMeanwhile)
{
    // Each temporary object is gone at the end of its statement, so the reminders must outlive the
    // one that scheduled them.
    LocalNotifications(shell).Schedule({"A", "missed", "", 60});
    LocalNotifications(shell).Schedule({"B", "awaited", "", 3600});
    Clock().Advance(30min);
    // At 1800 seconds "A", due at 60, is past and must stay silent. The second advance reaches
    // 3600 exactly, when "B" must already count as due.
    LocalNotifications restarted(shell);
    restarted.Poll();
    Clock().Advance(30min);
    restarted.Poll();
    EXPECT_THAT(shell.notificationTitles, ElementsAre("awaited"));
}

TEST_F(PlatformTest, TheReviewPromptLeadsToTheStorePageOnlyIfThereIsOne)
{
    for (const char* page : {"", "https://store.example/holeshot"}) {
        Platform::Current().links.storePage = page;
        RequestReview();
        Tap("Star4");
        Tap("Rate");
        RunSeconds(1);
        EXPECT_FALSE(Shows("Enjoying"));
    }
    // The shell gathers addresses over both passes, so a single entry shows that only one of them
    // opened a page.
    EXPECT_THAT(shell.openedUrls, ElementsAre("https://store.example/holeshot"));
}

TEST_F(PlatformTest, CodeAndLayoutsFollowTheLanguageAndFallBackToEnglish)
{
    // Made before the language changes, so a label that already exists has to follow, both to
    // German and back.
    Instantiate(R"(Item { Label { text: qsTr("Race") + "/" + qsTr("Unlisted") } })");
    SetLanguage("De");
    RunFrames();
    EXPECT_EQ(Localize("Race"), "Rennen");
    EXPECT_EQ(Localize("Unlisted"), "Unlisted");
    EXPECT_TRUE(Shows("Rennen/Unlisted"));

    SetLanguage("En");
    RunFrames();
    EXPECT_TRUE(Shows("Race/Unlisted"));
}

TEST(Localization, EveryListedTextExistsInAllNineLanguages)
{
    for (const auto& file :
         std::filesystem::directory_iterator(base::ContentFolder() / "data/text")) {
        // LoadTable is given a path within the content folder, while the iterator yields full
        // ones, so the path is rebuilt from the file name.
        for (const auto& row : base::LoadTable("data/text/" + file.path().filename().string())) {
            for (const char* language : {"Ro", "En", "Fr", "Es", "De", "It", "Pr", "Ru", "Tu"}) {
                // An expectation, not an assertion, so one run lists every gap.
                EXPECT_TRUE(row.Has(language)) << row.Text("En") << " lacks " << language;
            }
        }
    }
}

}  // namespace
}  // namespace services
