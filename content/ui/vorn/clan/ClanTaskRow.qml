import QtQuick
import Kit

// A task of the clan: icon, title, progress, the clan's reward and each member's, and the button
// that adds a point. Binds as a ClanTaskSlotUI.
Item {
    id: row

    Script.type: "ClanTaskSlotUI"

    width: parent ? parent.width : 900
    height: 124

    Panel { anchors.fill: parent; cut: 14 }
    Item {
        id: iconFrame
        x: 18; y: 18
        width: 88; height: 88

        Plate { anchors.fill: parent; cut: 10; color: Theme.raisedTop; color2: Theme.raisedBottom; borderColor: Theme.line }
        Picture { id: iconImage; anchors { fill: parent; margins: 10 } }
        Rectangle {
            id: iconLock
            anchors.fill: parent
            color: Theme.alpha(Theme.night, 0.7)
            Icon { anchors.centerIn: parent; name: "lock"; size: 36; color: Theme.softText }
        }
        Item {
            id: levelIcon
            anchors { right: parent.right; rightMargin: -8; top: parent.top; topMargin: -8 }
            width: levelTitle.width; height: levelTitle.height

            Badge { id: levelTitle; height: 28 }
        }
    }
    Column {
        anchors { left: iconFrame.right; leftMargin: 20; right: buttons.left; rightMargin: 20; verticalCenter: parent.verticalCenter }
        spacing: 6

        Heading { id: title; width: parent.width; font.pixelSize: 24 }
        Caption { id: description; width: parent.width; color: Theme.softText; elide: Text.ElideRight }
        Row {
            width: parent.width
            height: 22
            visible: stepsLabel.text !== ""
            spacing: 14

            ProgressBar {
                id: stepsSlider
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(320, parent.width - stepsLabel.width - 14)
                height: 10
            }
            Figure { id: stepsLabel; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 20; color: Theme.softText }
        }
        Label { id: notifyLabel; width: parent.width; color: Theme.accentLight; visible: text !== "" }
    }
    Row {
        id: buttons
        anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap

        IconButton { objectName: "clanReward"; icon: "gift"; onClicked: Script.call("ShowRewards") }
        IconButton { objectName: "memberReward"; icon: "account-star"; onClicked: Script.call("ShowProfileReward") }
        PrimaryButton { id: addPointBt; objectName: "addPoint"; width: 170; icon: "plus"; text: qsTr("Add point"); onClicked: Script.call("OnAddPoint") }
        Item { id: rewardBt; visible: false }
        DoneMark { id: completeBtn; objectName: "doneMark"; width: 170; text: qsTr("Done") }
        SecondaryButton { id: lockBtn; objectName: "lockButton"; width: 170; icon: "lock"; text: qsTr("Locked"); interactable: false }
    }
}
