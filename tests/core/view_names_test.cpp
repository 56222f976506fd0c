/*
 * Guards the numbers and names of views, because saves hold the numbers and a changed one would
 * make an old save mean another view. The first test looks for clashes within the current table,
 * the second compares that table with the stored list, and the third goes through the lists of the
 * separate folders to see that their constants are known by name. New views may be added without
 * touching the stored list, but renaming, renumbering or removing a listed one fails.
 */
#include <gmock/gmock.h>

#include <array>
#include <map>
#include <set>

#include "base/enum_names.h"
#include "core/model/view_names.h"
#include "core/model/views.h"
#include "garage/model/views.h"
#include "menu/model/views.h"
#include "modes/model/views.h"
#include "online/model/views.h"
#include "race/model/views.h"
#include "upgrades/model/views.h"

namespace core {
namespace {

/// The views and their numbers as saves have always stored them.
constexpr std::string_view kStoredViews =
    "None, Button_Acceleration, Car_Dashboard, Button_GearShift, Container_Top, "
    "Select_Car_Category, Select_Car_Buttons, Container_Car_Info_Principal, "
    "Showroom_Right, Top_Bar, Showroom_Cars_Presentation, Car_Button, Car_Pirnicpal_Info, "
    "Showroom_Right_Buttons, Car_Is_Loading, Buy_Car_Popup, In_Game_Notification, "
    "Button_Info_Category, All_Info, Select_Upgrade_Category, "
    "Select_Upgrade_Sub_Category, Parts_Screen, Part_Button, Container_Stages, "
    "Container_Upgrade_Right, Containerd_Upgrade_Middle, Upgrade_Component, "
    "Bottom_Bar_Main, Main_Race, Main_Garage, Main_Multiplayer, Main_Home, Main_Store, "
    "Dyno, Select_Tune_Category, Tune_Gearbox, Tune_Suspension, Tune_Differential, "
    "Select_Paint_Category, Paint_Body, ColorPicker, Unlock_Design, Paint_Brakes, "
    "Paint_Wheels, Wind_Screen, PlateNumber_Screen, Paint_Trim, Paint_Nitro, "
    "Paint_LightTrail, Paint_Lights, Paint_Neon, Paint_WheelParticle, Unlock_Tune, "
    "QuickRaceSinglePlayerMain, LadderSinglePlayerMain, Finish_Race, RaceSeriesMain, "
    "PinkSlipFirstScreen, PinkSlipSecondScreen, PinkSlipBuyLicense, PinkSlipUnlockInfo, "
    "CarsPresentation, SellCarPopup, ChampionsSinglePlayerMain, EnterChampionsPopup, "
    "DailyBattle, ButtonPerfectLaunch, TextCurrentRound, LaunchButton, FailStart, "
    "FailStartPopup, FailStartWatchAd, ButtonRace, ButtonContinue, SamplePopup, "
    "ShowroomDailyBattle, RefillMain, RefillTimer, Parking, ParkingSellCar, "
    "OrderPartPopup, WinLootBoxPopup, GoodLaunch, PerfectLaunch, BadLaunch, "
    "InventoryMain, InventoryLootBox, LootBoxDropInfoPopup, OpenLootBoxPopup, "
    "InventoryBlueprints, Tooltip, ClaimButtonPopup = 92, SentToInvetoryButtonPopup, "
    "OpenNowButtonPopup, TestDrivePopup, InventoryResources, LoginForm, RegisterForm, "
    "SpecialEventsMain, SpecialEventsClaimCarPopup, SpecialEventsWonAllCarsPopup, "
    "Background, CareerScreen, FailedToConnectRealtimePopup, QuickRaceMultiplayer, "
    "LeaveQuickRaceMpPopup, WaitingForOpponents, EngineSwapScreen, InventoryEngines, "
    "SellEnginePopup, InstallEngineSwapPopup, Chat, Leaderboards, Friends, RightBar, "
    "UserInfoPopup, SocialPrivate, CarDamage, SellEngineFromUpgradePopup, StickersPopup, "
    "AdOffer, DailyReward, RightBarQuest, Jobs, Settings, Profile, ChatRules, "
    "ConnectPopup, UpgradeCourier, UnlockTune, InfoPopup, JoinFriendParty, "
    "RightBarMpFriends, MpFriends, CreateFriendParty, InviteFriendsMp, "
    "ConnectToRealtimePopup, StoryScreen, ChooseTeamScreen, EngineInfoPopup, "
    "LuckyWheelSpin, LuckyWheelContent, WinnerTournament, RatePopup, HireMechanicPopup = "
    "146, HireMechanicScreen, DeleteAccountPopup, ChooseDataScreen, CoomingSoonPopup, "
    "FuellPopup = 155, JoinDiscordPopup, AdOfferPopup, ParkingPopup, "
    "CourierPromotionalPopup, DropInfoPopup = 161, StartEngineScreen, DoubleWithAdPopup, "
    "ChooseCarTutorialScreen, DailyRewardTutorial, GameTimeRewardScreen, "
    "DoubleAdOfferPopup";

/// Numbers of views that are gone without a name: never to be given again.
constexpr std::array kRetiredNumbers{91, 145, 151, 152, 153, 154, 160};

TEST(ViewNames, NoTwoViewsShareANumberOrAName)
{
    const auto& entries = base::EnumTableOf<ViewNameType>().Entries();
    // The failure messages offer the next number as a free one. If DoubleAdOfferPopup, 167 in the
    // stored list, is the highest, they say to take 168. Gaps are not offered, since they may be
    // retired numbers.
    const auto highest = std::ranges::max(entries, {}, &base::EnumTable::Entry::number).number;
    std::map<std::int32_t, std::string_view> byNumber;
    std::set<std::string_view> names;
    for (const auto& [name, number] : entries) {
        // A map's emplace does not overwrite, so on a clash taken still points to the view that
        // had the number first, and the message can name both.
        const auto [taken, fresh] = byNumber.emplace(number, name);
        EXPECT_TRUE(fresh) << name << " has the number of " << taken->second << "; take "
                           << highest + 1;
        EXPECT_TRUE(names.insert(name).second) << name << " is declared twice";
        // The count is 0 for a number that is still allowed; anything else converts to true and
        // fails the check.
        EXPECT_FALSE(std::ranges::count(kRetiredNumbers, number))
            << name << " has the retired number " << number << "; take " << highest + 1;
    }
}

TEST(ViewNames, KeepTheNumbersThatSavesHold)
{
    // A name without a number follows on from the one before it, as in a C++ enum. Counting from
    // None at 0, Tooltip is 90, and the explicit 92 after it steps over the retired 91. The other
    // explicit numbers skip 145, 151 to 154, and 160 in the same way, so taking a name out of the
    // middle of the list would shift those after it.
    const base::EnumTable stored(kStoredViews);
    for (const auto& [name, number] : stored.Entries()) {
        // Both directions are checked, since a lookup by name and one by number could go wrong
        // separately.
        EXPECT_EQ(base::EnumFromName<ViewNameType>(name), ViewNameType{number}) << name;
        EXPECT_EQ(base::EnumName(ViewNameType{number}), name) << number;
    }
}

// The macros below pass a constant together with its own spelling, so a view missing from the
// table fails here with its number and its name.
void ExpectNamed(ViewNameType view, std::string_view name)
{
    EXPECT_EQ(base::EnumName(view), name) << base::Index(view);
    EXPECT_EQ(base::EnumFromName<ViewNameType>(name), view) << name;
}

// Every folder's list, so that one left out of view_names.cpp shows here.
#define EXPECT_NAMED(name, number) ExpectNamed(views::name, #name);

/// The names of one folder's views, whose constants are `FOLDER::views::NAME`.
#define EXPECT_FOLDER_NAMED(folder, list) \
    {                                     \
        namespace views = folder::views;  \
        list(EXPECT_NAMED);               \
    }

TEST(ViewNames, EveryViewHasItsName)
{
    ExpectNamed(views::None, "None");
    CORE_VIEWS(EXPECT_NAMED);
    // Each folder's list calls the macro it is given once for every view. The block around it
    // makes views an alias for that folder's namespace, so views::Dyno means garage::views::Dyno
    // here, and the alias ends with the block so that the next folder can use the same word.
    // Core's own list needs no alias, as this code already stands in core.
    EXPECT_FOLDER_NAMED(garage, GARAGE_VIEWS);
    EXPECT_FOLDER_NAMED(menu, MENU_VIEWS);
    EXPECT_FOLDER_NAMED(modes, MODES_VIEWS);
    EXPECT_FOLDER_NAMED(online, ONLINE_VIEWS);
    EXPECT_FOLDER_NAMED(race, RACE_VIEWS);
    EXPECT_FOLDER_NAMED(upgrades, UPGRADES_VIEWS);
}

}  // namespace
}  // namespace core
