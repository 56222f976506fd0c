import QtQuick
import Kit
import vorn.widgets

// A reward of the pass's bank and the level that unlocks it; dimmed while the bank is shut.
Item {
    Script.type: "BattlePassBankSlot"

    width: parent ? parent.width : 900
    height: 132

    Panel { anchors.fill: parent; cut: 14 }
    RewardRow {
        id: rewardDrawer
        anchors { left: parent.left; leftMargin: 340; right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
    }
    Rectangle {
        id: locked
        anchors.fill: parent
        color: Theme.alpha(Theme.night, 0.6)
        visible: false
    }
    Column {
        x: 22
        anchors.verticalCenter: parent.verticalCenter
        width: 300
        spacing: 8

        Heading { id: title; width: parent.width; font.pixelSize: 26 }
        Row {
            spacing: Theme.gap

            Badge { id: passed; anchors.verticalCenter: parent.verticalCenter; height: 26; color: Theme.good; text: qsTr("Reached"); visible: false }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                visible: locked.visible

                Icon { name: "lock"; size: 22; color: Theme.softText; anchors.verticalCenter: parent.verticalCenter }
                Caption { text: qsTr("Premium opens the bank"); color: Theme.softText; anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }
}
