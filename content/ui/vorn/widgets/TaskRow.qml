import QtQuick
import Kit

// One task of a list: icon with its lock and tier marks, title, description, progress and the
// button that fits the task's state. A feature's row sets `Script.type` to its own component and
// may recaption the buttons.
Item {
    id: root

    property alias addPointText: addPointBt.text
    property alias rewardText: rewardBt.text
    property alias completeText: completeBtn.text
    // Further buttons of a feature's row, after the row's own.
    property alias trailing: buttons.data
    // The glyph that stands in the frame of a task without a picture of its own.
    property alias placeholderIcon: placeholder.name

    width: parent ? parent.width : 900
    height: 124

    Panel { anchors.fill: parent; cut: 14 }
    Item {
        id: iconFrame
        x: 18; y: 18
        width: 88; height: 88

        Plate { anchors.fill: parent; cut: 10; color: Theme.raisedTop; color2: Theme.raisedBottom; borderColor: Theme.line }
        Icon {
            id: placeholder
            anchors.centerIn: parent
            size: 44
            color: Theme.alpha(Theme.steel, 0.7)
            visible: !iconImage.visible && name !== ""
        }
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

        IconButton { id: showRewardsButton; icon: "gift"; onClicked: Script.call("ShowRewards") }
        PrimaryButton { id: addPointBt; width: 170; icon: "plus"; text: qsTr("Add point"); onClicked: Script.call("OnAddPoint") }
        PrimaryButton { id: rewardBt; width: 170; icon: "gift"; text: qsTr("Claim"); tint: Theme.good; onClicked: Script.call("GetRewards") }
        DoneMark { id: completeBtn; width: 170; text: qsTr("Done") }
        SecondaryButton { id: lockBtn; width: 170; icon: "lock"; text: qsTr("Locked"); interactable: false }
    }
}
