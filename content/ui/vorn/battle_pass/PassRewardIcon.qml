import QtQuick
import Kit

// A reward tile of a battle pass level, with a check once it is taken and a lock while it is shut.
Item {
    Script.type: "BattlePassRewardIcon"

    width: 72; height: 72

    Plate {
        anchors.fill: parent
        cut: 10
        color: Theme.raisedTop
        color2: Theme.raisedBottom
        borderColor: Theme.line
    }
    Picture { id: icon; anchors { fill: parent; margins: 10; bottomMargin: value.visible ? 22 : 10 } }
    Figure {
        id: value
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 }
        width: parent.width - 8
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 19
    }
    Rectangle {
        id: lockObject
        anchors.fill: parent
        color: Theme.alpha(Theme.night, 0.55)
        visible: false
        Icon { anchors.centerIn: parent; name: "lock"; size: 28; color: Theme.softText }
    }
    Rectangle {
        id: rewardedObject
        anchors.fill: parent
        color: Theme.alpha(Theme.night, 0.6)
        visible: false
        Icon { anchors.centerIn: parent; name: "check"; size: 40; color: Theme.good }
    }
}
