import QtQuick
import Kit
import online

// A racer on a leaderboard; the player's own row is lit and bold. Binds as the package's
// LeaderboardUser.
Item {
    id: root

    Script.type: "LeaderboardUser"

    property bool own: false
    readonly property Item displayName: nameLabel
    readonly property Item value: valueLabel
    readonly property Item background: plate
    property color defaultColor: Theme.raisedTop
    property color activeColor: Theme.alpha(Theme.accent, 0.3)

    width: parent ? parent.width : 800
    height: 76

    Plate {
        id: plate
        anchors.fill: parent
        cut: 12
        color: root.defaultColor
        color2: Theme.raisedBottom
        borderColor: Theme.line
    }
    Item {
        id: place

        Script.type: "PlaceDrawer"

        readonly property var places: [gold, silver, bronze]
        readonly property Item placeText: placeLabel

        x: 12; width: 64; height: parent.height

        Icon { id: gold; anchors.centerIn: parent; name: "trophy"; size: 40; color: "#FFC93A"; visible: false }
        Icon { id: silver; anchors.centerIn: parent; name: "trophy"; size: 36; color: "#C9D3E3"; visible: false }
        Icon { id: bronze; anchors.centerIn: parent; name: "trophy"; size: 34; color: "#D98A4E"; visible: false }
        Figure { id: placeLabel; anchors.centerIn: parent; font.pixelSize: 28; color: Theme.softText }
    }
    Avatar { id: avatar; x: place.x + place.width + 8; anchors.verticalCenter: parent.verticalCenter; width: 56; height: 56 }
    Heading {
        id: nameLabel
        x: avatar.x + avatar.width + 16
        anchors.verticalCenter: parent.verticalCenter
        width: valueLabel.x - x - 16
        font.pixelSize: 24
        font.bold: root.own
    }
    Figure {
        id: valueLabel
        x: parent.width - width - 24
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.accentLight
        font.bold: root.own
    }
}
