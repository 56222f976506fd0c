import QtQuick
import Kit

// One event of the list: its picture, its name, whether it runs now and its countdown.
Item {
    id: root
    Script.type: "EventSlot"

    property string defaultSprite: "Tiles/SpecialEvents"

    width: parent ? parent.width : 900
    height: 132

    Plate {
        id: activeBack
        anchors.fill: parent
        cut: 14
        color: Theme.raisedTop
        color2: Theme.glassBottom
        borderColor: Theme.accent
        glowColor: Theme.alpha(Theme.accent, 0.35)
        glowSize: 14
    }
    Panel { id: inactiveBack; anchors.fill: parent; cut: 14 }
    Item {
        id: pictureFrame
        x: 14; y: 14
        width: 138; height: 104

        Picture { id: backgroundIcon; anchors.fill: parent; fit: Picture.Cover; cut: 10 }
        Rectangle {
            id: locker
            anchors.fill: parent
            color: Theme.alpha(Theme.night, 0.55)
            Icon { anchors.centerIn: parent; name: "lock"; size: 36; color: Theme.softText }
        }
    }
    Column {
        anchors { left: pictureFrame.right; leftMargin: 22; right: viewButton.left; rightMargin: 20; verticalCenter: parent.verticalCenter }
        spacing: 8

        Badge {
            height: 24
            text: activeBack.visible ? qsTr("Live") : qsTr("Coming up")
            color: activeBack.visible ? Theme.accent : Theme.raisedTop
        }
        Heading { id: displayName; width: parent.width; font.pixelSize: 28; elide: Text.ElideRight }
        Row {
            spacing: 8
            visible: date.text !== ""

            Icon { name: "timer"; size: 22; color: activeBack.visible ? Theme.accentLight : Theme.info; anchors.verticalCenter: parent.verticalCenter }
            Figure { id: date; font.pixelSize: 22; color: activeBack.visible ? Theme.accentLight : Theme.info; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    SecondaryButton {
        id: viewButton
        anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
        width: 150
        text: qsTr("Details")
        icon: "chevron-right"
        onClicked: root.Script.call("OnClickView")
    }
}
