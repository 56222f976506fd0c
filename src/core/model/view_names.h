#pragma once

#include "base/enum_names.h"

namespace core {

/// Every screen and popup. Profiles store the numbers, so a retired one is never given again.
NAMED_ENUM(ViewNameType, None, Button_Acceleration, Car_Dashboard, Button_GearShift, Container_Top,
           Select_Car_Category, Select_Car_Buttons, Container_Car_Info_Principal, Showroom_Right,
           Top_Bar, Showroom_Cars_Presentation, Car_Button, Car_Pirnicpal_Info,
           Showroom_Right_Buttons, Car_Is_Loading, Buy_Car_Popup, In_Game_Notification,
           Button_Info_Category, All_Info, Select_Upgrade_Category, Select_Upgrade_Sub_Category,
           Parts_Screen, Part_Button, Container_Stages, Container_Upgrade_Right,
           Containerd_Upgrade_Middle, Upgrade_Component, Bottom_Bar_Main, Main_Race, Main_Garage,
           Main_Multiplayer, Main_Home, Main_Store, Dyno, Select_Tune_Category, Tune_Gearbox,
           Tune_Suspension, Tune_Differential, Select_Paint_Category, Paint_Body, ColorPicker,
           Unlock_Design, Paint_Brakes, Paint_Wheels, Wind_Screen, PlateNumber_Screen, Paint_Trim,
           Paint_Nitro, Paint_LightTrail, Paint_Lights, Paint_Neon, Paint_WheelParticle,
           Unlock_Tune, QuickRaceSinglePlayerMain, LadderSinglePlayerMain, Finish_Race,
           RaceSeriesMain, PinkSlipFirstScreen, PinkSlipSecondScreen, PinkSlipBuyLicense,
           PinkSlipUnlockInfo, CarsPresentation, SellCarPopup, ChampionsSinglePlayerMain,
           EnterChampionsPopup, DailyBattle, ButtonPerfectLaunch, TextCurrentRound, LaunchButton,
           FailStart, FailStartPopup, FailStartWatchAd, ButtonRace, ButtonContinue, SamplePopup,
           ShowroomDailyBattle, RefillMain, RefillTimer, Parking, ParkingSellCar, OrderPartPopup,
           WinLootBoxPopup, GoodLaunch, PerfectLaunch, BadLaunch, InventoryMain, InventoryLootBox,
           LootBoxDropInfoPopup, OpenLootBoxPopup, InventoryBlueprints, Tooltip,
           ClaimButtonPopup = 92, SentToInvetoryButtonPopup, OpenNowButtonPopup, TestDrivePopup,
           InventoryResources, LoginForm, RegisterForm, SpecialEventsMain,
           SpecialEventsClaimCarPopup, SpecialEventsWonAllCarsPopup, Background, CareerScreen,
           FailedToConnectRealtimePopup, QuickRaceMultiplayer, LeaveQuickRaceMpPopup,
           WaitingForOpponents, EngineSwapScreen, InventoryEngines, SellEnginePopup,
           InstallEngineSwapPopup, Chat, Leaderboards, Friends, RightBar, UserInfoPopup,
           SocialPrivate, CarDamage, SellEngineFromUpgradePopup, StickersPopup, AdOffer,
           DailyReward, RightBarQuest, Jobs, Settings, Profile, ChatRules, ConnectPopup,
           UpgradeCourier, UnlockTune, InfoPopup, JoinFriendParty, RightBarMpFriends, MpFriends,
           CreateFriendParty, InviteFriendsMp, ConnectToRealtimePopup, StoryScreen,
           ChooseTeamScreen, EngineInfoPopup, LuckyWheelSpin, LuckyWheelContent, WinnerTournament,
           RatePopup, HireMechanicPopup = 146, HireMechanicScreen, DeleteAccountPopup,
           ChooseDataScreen, CoomingSoonPopup, FuellPopup = 155, JoinDiscordPopup, AdOfferPopup,
           ParkingPopup, CourierPromotionalPopup, DropInfoPopup = 161, StartEngineScreen,
           DoubleWithAdPopup, ChooseCarTutorialScreen, DailyRewardTutorial, GameTimeRewardScreen,
           DoubleAdOfferPopup);

/// The group of a view. `None` marks a plain object, shown by switching it on.
NAMED_ENUM(ViewCategoryType, None, Race, Showroom, Shared, Upgrade, Main, Tune, Paint,
           SinglePlayerQuickRace, TopBarSubViews, SinglePlayerLadder, RaceSeries, PinkSlip,
           ChangeCar, Popup, ChampionsSinglePlayer, Refill, Inventory, SpecialEvents, Career,
           Multiplayer, QuickRaceMp, Social);

}  // namespace core
