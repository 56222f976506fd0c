import QtQuick
import Kit
import core
import garage
import menu
import modes
import online
import "../ui/upgrades/engines"

// The hub. Screens are drawn in the order of this file; popups lie over all of them.
Item {
    Script.type: "MainManager"

    readonly property Item cameraController: map
    readonly property Item dailyRewardsBadge: home.dailyRewardBadge
    readonly property Item badgeQuest: home.questBadge
    readonly property Item socialRightBar: socialTabs
    readonly property Item partyRightBar: partyTabs
    readonly property Item privateChatView: privateChat.view
    readonly property Item privateChatTitle: privateChat.title

    Item { Script.type: "BraskNetworkManager" }
    Screens {
        Script.type: "UIManager, MainScreenSlider"

        readonly property var surfaces: [background, tabs, topBar, bottomBar]

        CareerMap { id: map }
        BackButton { id: buttonBackMap; x: 16; y: 8; visible: false }
        HubBackground { id: background; dim: home.visible ? 1 - home.reveal : 1 }
        Item {
            id: tabs
            anchors.fill: parent

            OnlineTab {}
            RaceTab { eventCountdown: visible ? modeScreens.eventCountdown : "" }
            HomeTab { id: home }
            GarageTab {}
            StoreTab {}
            ConnectingCover {}
        }
        BottomBar { id: bottomBar }
        MainTopBar { id: topBar }

        // Screens that open in place of a tab.
        ModeScreens { id: modeScreens }
        QuickRaceLobby {}
        CreatePartyScreen {}
        JoinPartyScreen {}
        PartyRoom {}
        PartyTabs { id: partyTabs }
        QuestsScreen {}
        DailyRewardScreen {}
        QuestTabs { id: questRightBar }
        AdOfferScreen {}
        GameTimeRewardScreen {}
        LuckyWheelScreen {}
        WheelEnginesScreen {}
        ProfileScreen {}
        ChooseTeamScreen {}
        DynoScreen {}
        InventoryScreen {}
        ChatScreen {}
        FriendsScreen {}
        DialogsScreen {}
        LeaderboardsScreen {}
        SocialTabs { id: socialTabs }

        // Screens that open over any of those.
        StoryScreen {}
        RefillScreen {}
        RepairScreen {}
        ParkingScreen {}
        SettingsScreen {}
        LoginForm {}
        RegisterForm {}
        ChooseDataScreen {}
        PromotionBanner {}
        PrivateChat { id: privateChat }

        // Popups.
        DoublingPopup { Script.type: "DoubleWithAdPopup"; viewName: "DoubleWithAdPopup" }
        DoublingPopup { Script.type: "DoubleAdOfferPopup"; viewName: "DoubleAdOfferPopup" }
        WinLootBoxPopup {}
        OpenLootBoxPopup {}
        LootBoxDropInfoPopup {}
        DropPrizeInfo {}
        EnterChampionsPopup {}
        SpecialEventsClaimCarPopup {}
        SpecialEventsWonAllCarsPopup {}
        AddPrizePopup {}
        FuellPopup {}
        ConnectToRealtimePopup {}
        FailedToConnectRealtimePopup {}
        LeaveQuickRaceMpPopup {}
        JoinDiscordPopup {}
        RatePopup {}
        ConnectPopup {}
        DeleteAccountPopup {}
        InfoEnginePopup {}
        InstallEngineSwapPopup {}
        SellEnginePopup {}
        SamplePopup {}
        InfoPopup {}
        CoomingSoonPopup {}
        ChatRulesPopup {}
        StickersPopup {}
        UserInfoPopup {}
        InviteFriendsScreen {}
    }
    LoadingInterface { id: loadingInterface }
}
