import QtQuick
import Kit

// The banner of one special offer: its picture and the time it has left. A press opens it.
Tappable {
    id: root
    Script.type: "BraskButton, SpecialOfferFrame"
    objectName: "offerBanner"

    width: parent ? parent.width : 320
    height: 104

    onClicked: Script.call("ShowOfferWindow")

    Plate {
        anchors.fill: parent
        cut: 14
        color: Theme.alpha(Theme.accent, root.down ? 0.35 : 0.22)
        color2: Theme.glassBottom
        horizontal: true
        borderColor: root.hovered ? Theme.accentLight : Theme.alpha(Theme.accent, 0.6)
        glowColor: Theme.alpha(Theme.accent, 0.25)
    }
    Picture { id: icon; x: 12; y: 12; width: 80; height: 80 }
    Column {
        x: icon.x + icon.width + 14
        width: parent.width - x - 44
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Caption { id: offerName; width: parent.width; color: Theme.accentLight; elide: Text.ElideRight }
        Figure { id: label; width: parent.width; font.pixelSize: 26; elide: Text.ElideRight; visible: text !== "" }
        Caption { text: qsTr("Tap to see it"); color: Theme.softText; visible: label.text === "" }
    }
    Icon { anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter } name: "chevron-right"; size: 30; color: Theme.text }
}
