/*
 * Checks how the ads manager handles rewarded ads and interstitial breaks: who gets paid, which
 * callback runs with which result, and what the player sees meanwhile. Some tests play through the
 * ads on screen, others swap in BrokenProvider to force failures and to send provider events by
 * hand. Callbacks leave their traces in rewards and notes, whose order is part of what is tested.
 */
#include "core/ads/ads_manager.h"

#include "core/player/player_manager.h"
#include "engine/ui/view.h"
#include "support/game_test.h"

namespace core {
namespace {

using services::AdEvent;
using services::AdKind;
using testing::ElementsAre;

/// Has ads only while `stocked`, and can open none of them.
struct BrokenProvider : services::AdProvider {
    void Initialize(const services::AdSettings&, services::AdListener given) override
    {
        // The listener is kept before it is called, and tests use it later to send events of their
        // own.
        listener = given;
        listener.initialized(false, "no network");
    }
    void Load(AdKind) override { ++loads; }
    bool IsLoaded(AdKind) const override { return stocked; }
    // Fails at once, inside the call, so the manager has to cope with an answer that arrives
    // before Show returns.
    void Show(AdKind kind) override { listener.happened(kind, AdEvent::FailedToOpen, "broken"); }

    services::AdListener listener;
    bool stocked = true;
    int loads = 0;
};

class AdsTest : public support::GameTest {
protected:
    static bool BreakIsAnnounced() { return ui::View::IsVisible("Custom", "AdBrake"); }

    // The name is copied into the callback, since that can run long after this call has returned.
    base::Callback<bool> Noting(std::string name)
    {
        return [=, this](bool shown) { notes.push_back(name + (shown ? " shown" : " skipped")); };
    }

    std::vector<std::string> notes;
    int rewards = 0;
};

TEST_F(AdsTest, ARewardIsPaidOnceAndOnlyForTheWholeAd)
{
    Ads().ShowRewardedAds([this] { rewards += 100; });
    // Leaving after four seconds is too early, so the reward of 100 must not be paid.
    RunSeconds(4);
    TapKey("Escape");
    RunSeconds(2);
    EXPECT_EQ(rewards, 0);

    // Adds 1 instead of 100, so a late payment from the first ad would show in the total.
    Ads().ShowRewardedAds([this] { ++rewards; });
    Tap("Collect reward");
    TapKey("Escape");
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(Ads().HaveRewardedAds());
}

TEST_F(AdsTest, ACallbackIsNeverRunTwiceNorAfterItsOwner)
{
    BrokenProvider provider;
    Ads().UseProvider(provider);
    const auto earn = [&] {
        provider.listener.happened(AdKind::Rewarded, AdEvent::RewardEarned, "");
    };

    Ads().ShowRewardedAds([this] { ++rewards; });
    // Sent twice on purpose: the first pays, the second must find no callback waiting.
    earn();
    earn();
    {
        // The owner dies at the closing brace, before the next reward is reported, so its callback
        // must be dropped. The total therefore stays at 1.
        const base::Owner screen;
        Ads().ShowRewardedAds({&screen, [this] { ++rewards; }});
    }
    earn();
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsTest, ASecondBreakIsRefusedWhileTheFirstIsPending)
{
    Ads().ShowInterstitial(Noting("first"));
    // Still within the announcement: the break is pending but the ad itself is not yet open.
    RunSeconds(1.5f);
    Ads().ShowInterstitial(Noting("second"));
    EXPECT_TRUE(BreakIsAnnounced());
    EXPECT_FALSE(Shows("Advertisement"));

    Tap("Continue");
    RunSeconds(3);
    // The refused break answers first, while the first one answers only after its ad has closed.
    EXPECT_THAT(notes, ElementsAre("second skipped", "first shown"));
    EXPECT_FALSE(BreakIsAnnounced() || Shows("Advertisement"));
}

TEST_F(AdsTest, TheAnnouncementBlocksInput)
{
    Instantiate(R"(Item { PrimaryButton { text: "Race"; onClicked: text = "Tapped" } })");
    Ads().ShowInterstitial();
    RunFrames();
    TapAt({60, 25});
    Tap("CloseAd");
    RunSeconds(1);
    EXPECT_FALSE(Shows("Tapped"));
    // The same point as before; this time the tap reaches the button, which proves that the first
    // one was blocked and did not simply miss.
    TapAt({60, 25});
    EXPECT_TRUE(Shows("Tapped"));
}

TEST_F(AdsTest, ABreakThatIsNotShownCompletesWithFalseAndKeepsItsCounter)
{
    // With ads bought off, the callback still runs, with false, so a caller waiting for it can go
    // on.
    Player().GetProfile().iapData.haveRemoveAds = true;
    Ads().ShowInterstitial(Noting("bought off"));
    Player().GetProfile().iapData.haveRemoveAds = false;

    BrokenProvider provider;
    Ads().UseProvider(provider);
    Ads().ShowInterstitial(Noting("failed"));
    RunSeconds(3);
    EXPECT_EQ(provider.loads, 3) << "one of each kind at the start, and one after the failure";

    provider.stocked = false;
    Ads().counterRaceWin = 4;
    // The notes are checked without letting time pass, so the callback has to run within this
    // call. The counter must stay at 4, because no ad was shown for it.
    Ads().ShowInterstitialFor(&AdsManager::counterRaceWin, [this] { notes.push_back("went on"); });
    EXPECT_THAT(notes, ElementsAre("bought off skipped", "failed skipped", "went on"));
    EXPECT_EQ(Ads().counterRaceWin, 4);
    EXPECT_FALSE(BreakIsAnnounced());
}

TEST_F(AdsTest, WithoutARewardedAdAToastSaysSo)
{
    // The screens must exist before the request, as the toast has to appear on one of them.
    Instantiate("import core\nScreens {}");
    BrokenProvider provider;
    provider.stocked = false;
    Ads().UseProvider(provider);
    RunFrames();
    Ads().ShowRewardedAds([this] { ++rewards; });
    RunSeconds(1);
    EXPECT_TRUE(Shows("There are no ads available at the moment!"));
    EXPECT_EQ(rewards, 0);
}

}  // namespace
}  // namespace core
