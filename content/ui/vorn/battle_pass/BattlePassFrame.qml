import QtQuick
import Kit
import vorn.badges

// The banner of one battle pass: its name, the player's level and experience, the time left and
// the rewards that wait. A tap opens the pass.
Tappable {
    id: root
    Script.type: "BraskButton, BattlePassFrame"

    readonly property Item badge: rewardBadge

    width: 330
    height: 104
    scale: down ? 0.97 : 1
    onClicked: Script.call("OpenPassWindow")

    Plate {
        anchors.fill: parent
        cut: 14
        color: root.down ? Theme.glassBottom : Theme.glassTop
        color2: Theme.glassBottom
        borderColor: root.hovered ? Theme.accent : Theme.brightLine
    }
    Plate {
        id: levelPlate
        x: 10; y: 10
        width: 76; height: 84
        cut: 10
        color: Theme.alpha(Theme.accent, 0.35)
        color2: Theme.alpha(Theme.accent, 0.08)
        borderColor: Theme.accent

        Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 6; text: qsTr("Level") }
        Figure { id: currentLevel; anchors.horizontalCenter: parent.horizontalCenter; y: 24; font.pixelSize: 42 }
    }
    Column {
        anchors { left: levelPlate.right; leftMargin: 14; right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        spacing: 4

        Heading { id: title; width: parent.width; font.pixelSize: 24; elide: Text.ElideRight }
        Row {
            spacing: 6
            Icon { name: "star"; size: 18; color: Theme.info; anchors.verticalCenter: parent.verticalCenter }
            Figure { id: currentExp; font.pixelSize: 18; color: Theme.info; anchors.verticalCenter: parent.verticalCenter }
        }
        Row {
            spacing: 6
            visible: time.text !== ""
            Icon { name: "timer"; size: 18; color: Theme.accentLight; anchors.verticalCenter: parent.verticalCenter }
            Figure { id: time; font.pixelSize: 18; color: Theme.accentLight; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    Rectangle {
        id: lockBlock
        anchors.fill: parent
        color: Theme.alpha(Theme.night, 0.7)
        visible: false

        Row {
            anchors.centerIn: parent
            spacing: 8
            Icon { name: "lock"; size: 30; color: Theme.softText; anchors.verticalCenter: parent.verticalCenter }
            Heading { text: qsTr("Not open"); font.pixelSize: 22; color: Theme.softText; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    CountBadge { id: rewardBadge; Script.type: "BattlePassBadge"; x: parent.width - width + 6; y: -8 }
}
