import QtQuick
import Kit

// The levels of a pass in a row that scrolls sideways, under the pass's name, the player's level
// and the time to the pass's end.
Item {
    id: root
    Script.type: "BattlePassLevelTreeDrawer"

    readonly property string passName: displayName.text
    readonly property Item scroller: list

    Item {
        id: header
        width: parent.width
        height: 76

        Plate {
            id: levelPlate
            width: 96; height: 72
            cut: 12
            color: Theme.alpha(Theme.accent, 0.3)
            color2: Theme.glassBottom
            borderColor: Theme.accent

            Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 4; text: qsTr("Level") }
            Figure { id: level; anchors.horizontalCenter: parent.horizontalCenter; y: 20; font.pixelSize: 44 }
        }
        Column {
            anchors { left: levelPlate.right; leftMargin: 18; right: devButtons.left; rightMargin: 18; verticalCenter: parent.verticalCenter }
            spacing: 4

            Heading { id: displayName; visible: false }
            Paragraph { id: description; width: parent.width; maximumLineCount: 2; elide: Text.ElideRight; font.pixelSize: 17 }
            Row {
                spacing: 8
                visible: timer.text !== ""
                Icon { name: "timer"; size: 22; color: Theme.accentLight; anchors.verticalCenter: parent.verticalCenter }
                Figure { id: timer; font.pixelSize: 22; color: Theme.accentLight; anchors.verticalCenter: parent.verticalCenter }
            }
        }
        Row {
            id: devButtons
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 8

            SecondaryButton { objectName: "add10Exp"; width: 104; text: qsTr("+10 XP"); onClicked: root.Script.call("Add10Exp") }
            SecondaryButton { objectName: "add150Exp"; width: 116; text: qsTr("+150 XP"); onClicked: root.Script.call("Add150Exp") }
        }
    }
    ScrollView {
        id: list
        Script.type: "BattlePassScroller"

        readonly property int poolCount: 12
        readonly property string direction: "HORISONTAL"

        anchors { left: parent.left; right: parent.right; top: header.bottom; topMargin: 14; bottom: parent.bottom }
        horizontal: true
        spacing: 10
        emptyText: qsTr("This pass has no levels yet.")
        emptyIcon: "star"
    }
}
