import QtQuick
import Kit
import online

// A private dialog in the list; choosing it opens the chat. Binds as a BraskDialogUI.
CardButton {
    id: root

    Script.type: "BraskDialogUI"

    readonly property Item displayNameText: nameLabel
    readonly property Item messageText: lastLabel
    readonly property Item badgeBody: badge
    readonly property Item toggle: root

    checkable: true
    width: parent ? parent.width : 400
    height: 84

    Plate {
        anchors.fill: parent
        visible: root.checked
        cut: 14
        color: Theme.alpha(Theme.accent, 0.22)
        color2: Theme.alpha(Theme.accent, 0.04)
        borderColor: Theme.accent
    }
    Avatar { id: avatar; x: 12; anchors.verticalCenter: parent.verticalCenter; width: 60; height: 60 }
    Column {
        x: avatar.x + avatar.width + 14
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 40
        spacing: 2

        Heading { id: nameLabel; width: parent.width; font.pixelSize: 22 }
        Label { id: lastLabel; width: parent.width; color: Theme.softText; textFormat: Text.StyledText }
    }
    Rectangle {
        id: badge
        x: parent.width - 30; anchors.verticalCenter: parent.verticalCenter
        width: 14; height: 14; radius: 7
        color: Theme.accent
        visible: false
    }
}
