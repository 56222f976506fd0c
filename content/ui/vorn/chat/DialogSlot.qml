import QtQuick
import Kit
import "../profile"

// A private dialog: the other racer, the last message and how many are unread.
CardButton {
    id: root
    Script.type: "DialogUI"

    readonly property Item displayName: nameLabel
    readonly property Item message: lastLabel
    readonly property Item badgeCount: countBadge.textItem
    readonly property Item badgeBody: countBadge
    readonly property Item avatar: picture

    checkable: true
    width: parent ? parent.width : 380
    height: 84

    Plate {
        anchors.fill: parent
        visible: root.checked
        cut: 14
        color: Theme.alpha(Theme.accent, 0.22)
        color2: Theme.alpha(Theme.accent, 0.04)
        borderColor: Theme.accent
    }
    PlayerAvatar { id: picture; x: 12; anchors.verticalCenter: parent.verticalCenter; width: 60; height: 60; clickable: true }
    Column {
        x: picture.x + picture.width + 14
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 56
        spacing: 2

        Heading { id: nameLabel; width: parent.width; font.pixelSize: 22; font.capitalization: Font.MixedCase }
        Label { id: lastLabel; width: parent.width; color: Theme.softText }
    }
    Badge { id: countBadge; x: parent.width - width - 14; anchors.verticalCenter: parent.verticalCenter; visible: false }
}
