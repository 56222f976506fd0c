/*
 * Plays the choice between the local save and the cloud copy, and the profile screen that depends
 * on being signed in. A fake account keeps the request for the copy unanswered until a test calls
 * the stored reply, so the screens can be examined while they wait. Copies are made from the
 * player's own save and changed where needed, then either sent through the screens or merged
 * directly. What was uploaded, renamed or saved is read from the fake.
 */
#include "core/player/saved_game.h"
#include "engine/scene/scenes.h"
#include "hub_fixture.h"
#include "menu/model/save_choice.h"
#include "menu/model/views.h"
#include "services/platform.h"
#include "support/screen_reader.h"

namespace menu {
namespace {

/// Signed in; answers a request for the cloud copy when the test says so.
struct FakeAccount : Account {
    bool IsLogin() const override { return signedIn; }
    std::string GetProfileID() const override { return "A1B2C3"; }
    // The flag is set before the notification, so whoever listens already finds the account signed
    // in.
    void OnLoginButtonPress() override
    {
        signedIn = true;
        signInChanged();
    }
    bool LogOut() override { return std::exchange(signedIn, false); }
    void UpdatePlayerName(const std::string& name) override { names.push_back(name); }
    void Save() override { ++saves; }
    // Only keeps the callback. The test answers by calling reply, and a later request replaces the
    // earlier one.
    void GetAllPlayerData(base::Callback<std::optional<CloudCopy>> answer) override
    {
        reply = std::move(answer);
    }
    void SaveProfileInfo(CloudCopy copy) override { uploaded = std::move(copy); }

    bool signedIn = true;
    int saves = 0;
    std::vector<std::string> names;
    base::Callback<std::optional<CloudCopy>> reply;
    CloudCopy uploaded;
};

class AccountScreens : public HubTest {
protected:
    void OpenSaveChoice()
    {
        EnterHub();
        core::Views().Show(menu::views::ChooseDataScreen);
        Settle();
    }

    // True if either button can be pressed, so a false result means that both are blocked.
    static bool CanChoose()
    {
        return support::PressPointOf("localButton") || support::PressPointOf("onlineButton");
    }

    CloudCopy RicherCopy()
    {
        core::SavedGame cloud = player.GetSavedGame();
        cloud.profile.coinsAmount = 777'000;
        // The key in the map and the car's own VIN have to agree, so the copied car gets the new
        // VIN as well.
        cloud.cars.cars.emplace("SECOND", cloud.cars.GetCurrentCar()).first.value().VIN = "SECOND";
        return MakeCloudCopy(cloud);
    }

    FakeAccount account;
};

TEST_F(AccountScreens, NothingCanBeChosenOrSentUntilTheCloudHasAnswered)
{
    OpenSaveChoice();
    EXPECT_EQ(account.saves, 1);
    EXPECT_FALSE(CanChoose());
    account.reply(std::nullopt);
    EXPECT_FALSE(CanChoose());

    // Entering again while the choice is still open must not save, so the count stays at 1.
    // Otherwise the local save could overwrite a cloud copy that the player has not seen.
    EnterHub();
    EXPECT_EQ(account.saves, 1);
    account.reply(std::nullopt);
    // An empty answer leaves the choice closed; retrying asks again and stores a fresh callback,
    // which is then answered with a real copy.
    Open("retryButton");
    account.reply(RicherCopy());
    Settle();
    EXPECT_TRUE(Shows("Zeda Rezaz: 777,000"));
    Open("localButton");
    EXPECT_EQ(account.uploaded, MakeCloudCopy(player.GetSavedGame()));
    EXPECT_FALSE(IsSaveChoicePending());
}

TEST_F(AccountScreens, TheCloudCopyReplacesTheSaveAndReloadsTheHub)
{
    OpenSaveChoice();
    CloudCopy copy = RicherCopy();
    // An empty section must not cause the copy to be refused.
    copy["SpecialEvents"] = "";
    account.reply(copy);
    Tap("onlineButton > bottomButton");
    // The old hub stays up until the reload is over, so the wait is for the end of loading and for
    // a count that includes the second car.
    RunUntil("the new hub", [this] { return !engine::scenes::IsLoading() && Shows("2/3"); });
    EXPECT_EQ(Stored().profile.coinsAmount, 777'000);
    EXPECT_FALSE(IsOpen(menu::views::ChooseDataScreen));
}

TEST_F(AccountScreens, ACopyReplacesAllOfItsSectionsOrNone)
{
    // A section missing from the copy keeps its local content, here the one car, and an unknown
    // section is ignored even though its text is not valid JSON.
    const CloudCopy onlyProfile = {{"Profile", RicherCopy().at("Profile")}, {"Other", "{"}};
    const auto merged = WithCloudCopy(player.GetSavedGame(), onlyProfile);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->profile.coinsAmount, 777'000);
    EXPECT_EQ(merged->cars.Count(), 1);
    EXPECT_FALSE(WithCloudCopy(player.GetSavedGame(), {{"Cars", "{}"}}));

    OpenSaveChoice();
    CloudCopy broken = RicherCopy();
    // One unreadable section is enough to refuse the whole copy: the good profile in it must not
    // bring its 777,000 coins either.
    broken["Jobs"] = "[{";
    account.reply(broken);
    Open("onlineButton");
    EXPECT_TRUE(Shows("Error when loading data from the server!"));
    EXPECT_EQ(profile.coinsAmount, 2000);
    EXPECT_EQ(player.GetCars().Count(), 1);
}

// Carried to another device, or cleared by a copy from one, a stake could be returned twice.
TEST_F(AccountScreens, AStakeStaysOnItsDevice)
{
    // A copy taken before the stake is set, to compare with.
    const core::SavedGame withoutStake = player.GetSavedGame();
    player.GetSavedGame().stake = online::HeldStake{.entry = 100};
    CloudCopy copy = MakeCloudCopy(player.GetSavedGame());
    EXPECT_EQ(copy, MakeCloudCopy(withoutStake));
    EXPECT_EQ(WithCloudCopy(player.GetSavedGame(), copy)->stake->entry, 100);
    // A stake section forced into the copy must be ignored on merging.
    copy.emplace("Stake", *player.GetSavedGame().SectionJson("Stake"));
    EXPECT_FALSE(WithCloudCopy(withoutStake, copy)->stake);
}

TEST_F(AccountScreens, TheProfileFollowsTheSignInAndSendsOnlyANewName)
{
    // Signed out before the hub is entered, so the login button is there to be pressed.
    account.signedIn = false;
    EnterHub();
    Open("profileButton");
    Open("loginButton");
    Open("copyToClipboardButton");
    EXPECT_EQ(
        dynamic_cast<services::DetachedShell&>(*services::Platform::Current().shell).clipboard,
        "A1B2C3");

    // Blank names and the current name are not sent. Unicode spaces are trimmed at the ends, so
    // the fifth entry is Nova again and is not sent either, and a run of them inside becomes one
    // plain space. Two of the six names reach the account.
    for (const std::string& name :
         {std::string("  "), std::string("\u00A0\u3000"), profile.playerName, std::string("Nova"),
          std::string("\u2003Nova\u00A0"), std::string("Nova\u00A0\u2002Racer")}) {
        Tap("nameInputField");
        Type(name);
        // Leaving the screen is what submits the name; opening it again prepares the next round.
        Open("Top_Bar_Back");
        Open("profileButton");
    }
    EXPECT_THAT(account.names, testing::ElementsAre("Nova", "Nova Racer"));
    Open("logOutButton");
    EXPECT_FALSE(Shows("A1B2C3"));
}

}  // namespace
}  // namespace menu
