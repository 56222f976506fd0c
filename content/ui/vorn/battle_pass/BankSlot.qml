import QtQuick
import Kit
import vorn.widgets

// A reward of the pass's bank and the level that unlocks it.
Item {
    Script.type: "BattlePassBankSlot"

    width: parent ? parent.width : 900
    height: 132

    Panel { anchors.fill: parent; cut: 14 }
    Column {
        x: 22
        anchors.verticalCenter: parent.verticalCenter
        width: 260
        spacing: 8

        Heading { id: title; width: parent.width; font.pixelSize: 26 }
        Badge { id: passed; height: 26; color: Theme.good; text: qsTr("Reached"); visible: false }
    }
    RewardRow {
        id: rewardDrawer
        anchors { left: parent.left; leftMargin: 300; right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
    }
    Rectangle {
        id: locked
        anchors.fill: parent
        color: Theme.alpha(Theme.night, 0.6)
        visible: false

        Row {
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            spacing: 8
            Icon { name: "lock"; size: 28; color: Theme.softText; anchors.verticalCenter: parent.verticalCenter }
            Caption { text: qsTr("Premium opens the bank"); color: Theme.softText; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
