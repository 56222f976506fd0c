import QtQuick
import Kit

// The game's own ads: a few seconds about one of its features.
Screen {
    id: card

    Script.type: "LocalAdProvider"
    property real rewardedSeconds: 5
    property real interstitialSeconds: 4
    // Set for each show.
    property int subject: 0
    property bool rewarded: false

    readonly property bool watched: clock.progress >= 1
    readonly property var ad: ads[subject % ads.length]
    readonly property var ads: [
        { art: "Tiles/DailyBattle", title: qsTr("Same car. No excuses."),
          text: qsTr("Win all nine races of the daily battle and drive its car home.") },
        { art: "Tiles/Dyno", title: qsTr("Know your numbers"),
          text: qsTr("One pull on the dyno shows where your engine makes its power.") },
        { art: "Tiles/Championship", title: qsTr("Eight enter. One leaves."),
          text: qsTr("Three clean launches stand between you and the tournament's prizes.") },
        { art: "Tiles/Paint", title: qsTr("Be seen leaving"),
          text: qsTr("Chrome, pearl, neon and a plate of your own, in the customisation garage.") },
        { art: "Tiles/Tune", title: qsTr("Find the last tenth"),
          text: qsTr("Gear ratios that suit the distance beat horsepower that does not.") }
    ]

    viewCategory: "Custom"
    viewName: "LocalAd"

    Backdrop {}
    Clip { id: clock; realTime: true }
    Panel {
        anchors { centerIn: parent; verticalCenterOffset: 10 }
        width: 1080
        height: 480
        cut: 26

        Picture {
            x: 1; y: 1
            width: 600
            height: parent.height - 2
            cut: 25
            fit: Picture.Cover
            picture: card.ad.art
        }
        Column {
            x: 644; y: 44
            width: 396
            spacing: 20

            Picture { width: 240; height: 60; picture: "Logo" }
            Heading { width: parent.width; font.pixelSize: 40; text: card.ad.title }
            Paragraph { font.pixelSize: 20; text: card.ad.text }
        }
        Column {
            x: 644
            anchors { bottom: parent.bottom; bottomMargin: 40 }
            width: 396
            spacing: 14

            Caption {
                color: card.watched ? Theme.good : Theme.steel
                text: card.watched ? (card.rewarded ? qsTr("Reward earned") : qsTr("Thanks for watching"))
                      : (card.rewarded ? qsTr("Reward in %1 · closing now pays nothing") : qsTr("Ends in %1"))
                        .arg(Math.ceil(clock.seconds - clock.time))
            }
            ProgressBar {
                width: parent.width
                value: clock.progress
                color: card.watched ? Theme.good : Theme.accent
            }
            PrimaryButton {
                id: finishButton
                width: parent.width
                interactable: card.watched
                text: card.rewarded ? qsTr("Collect reward") : qsTr("Continue")
            }
        }
    }
    Caption { x: Theme.margin + 8; y: Theme.margin + 14; text: qsTr("Advertisement") }
    IconButton {
        id: closeButton
        objectName: "CloseAd"
        anchors { top: parent.top; right: parent.right; margins: Theme.margin }
        icon: "close"
        goesBack: true
    }
}
