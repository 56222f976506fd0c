import QtQuick
import Kit
import core
import online
import services

// What lives for the whole run of the game, in front of every scene.
Item {
    anchors.fill: parent

    Item { Script.type: "PlayerKeeper" }
    Item { Script.type: "ServicesManager" }
    Item { Script.type: "ComunicationWithDatabase" }
    Item { Script.type: "NotificationManager" }
    Item { Script.type: "LootBoxManager" }
    Item { Script.type: "Stake" }
    Item {
        Script.type: "AudioManager"
        property var backgroundMusic: ["Music/Menu", "Music/Race", "Music/Desert"]
        property var helpers: [
            "ClickNormal", "ClickCancel", "ClickBuy", "OpenPopup", "ClosePopup", "OpenLootbox",
            "ClickInstall", "ClickRace", "Error", "Sell", "Shift", "RaceLose", "RaceWin"
        ].map(type => ({ type: type, clip: "Effects/" + type }))
    }
    Item {
        Script.type: "AdsManager"
        property bool debugMode: false
        property real adsDelay: 2
        property Item localAds: adCard
    }
    Item {
        Script.type: "AuthController"
        property Item loadingAnim: waitingCover
    }

    WaitingCover { id: waitingCover }
    ReviewCard { z: 0 }
    AdBrake {}
    AdCard { id: adCard }
}
