import QtQuick
import Kit

// What a player's and a clan's row share: the place, with medals for the first three, the picture,
// the name and the score. The player's own row is lit and bold.
Item {
    id: root

    property bool own: false
    property alias picture: pictureSlot.data
    readonly property Item background: plate
    readonly property Item displayName: nameLabel
    readonly property Item place: placeItem
    readonly property Item value: valueLabel
    property color defaultColor: Theme.raisedTop
    property color activeColor: Qt.tint(Theme.raisedTop, Theme.alpha(Theme.accent, 0.35))

    width: parent ? parent.width : 800
    height: 76

    Plate {
        id: plate
        anchors.fill: parent
        cut: 12
        color: root.defaultColor
        color2: Theme.raisedBottom
        borderColor: root.own ? Theme.alpha(Theme.accent, 0.7) : Theme.line
    }
    Item {
        id: placeItem

        Script.type: "PlaceDrawer"

        readonly property var places: [gold, silver, bronze]
        readonly property Item placeText: placeLabel

        x: 12; width: 64; height: parent.height

        Icon { id: gold; anchors.centerIn: parent; name: "trophy"; size: 40; color: "#FFC93A"; visible: false }
        Icon { id: silver; anchors.centerIn: parent; name: "trophy"; size: 36; color: "#C9D3E3"; visible: false }
        Icon { id: bronze; anchors.centerIn: parent; name: "trophy"; size: 34; color: "#D98A4E"; visible: false }
        Figure { id: placeLabel; anchors.centerIn: parent; font.pixelSize: 28; color: Theme.softText }
    }
    Item {
        id: pictureSlot
        x: placeItem.x + placeItem.width + 8
        anchors.verticalCenter: parent.verticalCenter
        width: 56; height: 56
    }
    Heading {
        id: nameLabel
        x: pictureSlot.x + pictureSlot.width + 16
        anchors.verticalCenter: parent.verticalCenter
        width: valueLabel.x - x - 16
        font.pixelSize: 24
        font.capitalization: Font.MixedCase
        font.bold: root.own
        elide: Text.ElideRight
    }
    Figure {
        id: valueLabel
        x: parent.width - width - 24
        anchors.verticalCenter: parent.verticalCenter
        color: root.own ? Theme.accentLight : Theme.text
        font.bold: root.own
    }
}
