import QtQuick
import Kit
import modes

// One opponent of the career. Binds as a CareerOpponentHolder.
RivalCard {
    id: root
    Script.type: "CareerOpponentHolder"

    property int raceLength: 0
    property bool manualLaunch: false
    readonly property Item classText: classImage.textItem
    // Where the bust ends and the car stands.
    readonly property real horizon: height * 0.56

    width: height * (isNext ? 0.74 : 0.56)
    accent: topCornerImage.color

    Picture {
        id: characterImage
        x: (root.width - width) / 2
        y: root.horizon - height
        width: root.height * 0.52
        height: width
        opacity: root.look === "Ahead" ? 0.7 : 1
    }
    Plate { x: 1; y: root.horizon; width: root.width - 2; height: 2; color: root.isNext ? root.accent : Theme.line }
    Picture {
        id: carImage
        x: (root.width - width) / 2
        y: root.horizon - height * 0.5
        width: root.height * 0.54
        height: width / 2
    }
    Plate {
        id: topCornerImage
        x: 10; y: 10
        width: 50; height: 32
        slant: 7

        Figure { id: opponentNumberText; anchors.centerIn: parent; color: Theme.night; font.pixelSize: 24 }
    }
    Column {
        x: 18
        y: root.height - (root.isNext ? 118 : 72)
        width: root.width - 36

        Caption { id: statusText; font.pixelSize: 13 }
        Heading { id: opponentNameText; width: parent.width - (root.isNext ? 84 : 40); color: root.look === "Ahead" ? Theme.steel : Theme.text }
    }
    Picture { id: teamLogoImage; x: root.width - 58; y: root.height - 68; width: 48; height: 48; visible: root.look === "Ahead" }
    Item {
        anchors.fill: parent
        visible: root.isNext

        Column {
            id: requiredClassObj
            x: root.width - 62; y: 8
            spacing: 2

            Caption { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Class"); color: Theme.text; font.pixelSize: 12 }
            Badge { id: classImage; width: 50; height: 36 }
        }
        Badge { x: 10; y: 50; visible: root.manualLaunch; color: Theme.warning; text: qsTr("Manual launch"); height: 20 }
        Caption { x: root.width - width - 18; y: root.height - 118; text: qsTr("Threat"); font.pixelSize: 13 }
        Row {
            id: difficultyImages
            x: root.width - width - 18
            y: root.height - 96

            Plate { width: 19; height: 22; slant: 5 }
            Plate { width: 19; height: 22; slant: 5 }
            Plate { width: 19; height: 22; slant: 5 }
            Plate { width: 19; height: 22; slant: 5 }
        }
        Divider { x: 18; y: root.height - 58; width: root.width - 36 }
        Amount { id: rewardText; x: 16; y: root.height - 46; size: 26 }
        Caption { x: root.width - width - 20; y: root.height - 40; text: Lengths.names[root.raceLength]; color: Theme.text }
    }
}
