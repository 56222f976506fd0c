import QtQuick
import Kit

// The clan crest editor: one icon picked with the arrows, or, for layered crests, a picture and a
// colour for each layer under its tab. Binds as a ClanAvatarSelector.
Item {
    id: root

    Script.type: "ClanAvatarSelector"

    readonly property Item simpleSelector: simple
    readonly property Item complexSelector: complex

    implicitWidth: 520
    implicitHeight: 300

    component Arrow: IconButton {
        width: 64; height: 64
        iconSize: 36
    }

    Item {
        id: simple

        Script.type: "SimpleAvatarSelector"

        readonly property Item avatarHolder: simplePreview

        anchors.fill: parent
        visible: false

        Arrow {
            objectName: "crestLeft"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            icon: "chevron-left"
            onClicked: Script.call("SelectLeftHandler")
        }
        Plate {
            anchors.centerIn: parent
            width: 200; height: 200
            cut: 26
            color: Theme.raisedTop
            color2: Theme.raisedBottom
            borderColor: Theme.brightLine

            Picture { id: simplePreview; anchors { fill: parent; margins: 20 } }
        }
        Arrow {
            objectName: "crestRight"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            icon: "chevron-right"
            onClicked: Script.call("SelectRightHandler")
        }
    }
    Item {
        id: complex

        Script.type: "ComplexAvatarSelector"

        readonly property Item backgroundHolder: backPreview
        readonly property Item foregroundHolder: forePreview
        readonly property Item emblemHolder: emblemPreview
        readonly property Item tabListener: tabs
        readonly property Item colorButtonsRoot: swatches

        anchors.fill: parent
        visible: false

        TabRow {
            id: tabs

            Script.type: "ComplexAvatarTabListener"

            readonly property var allTabs: [backTab, foreTab, emblemTab]

            anchors.horizontalCenter: parent.horizontalCenter

            TabButton {
                id: backTab
                objectName: "shapeTab"
                Script.type: "ComplexAvatarTab"
                group: tabs
                property string tabType: "BACKGROUND"
                checked: true
                text: qsTr("Shape")
            }
            TabButton {
                id: foreTab
                objectName: "rimTab"
                Script.type: "ComplexAvatarTab"
                group: tabs
                property string tabType: "FOREGROUND"
                text: qsTr("Rim")
            }
            TabButton {
                id: emblemTab
                objectName: "emblemTab"
                Script.type: "ComplexAvatarTab"
                group: tabs
                property string tabType: "EMBLEM"
                text: qsTr("Emblem")
            }
        }
        Arrow {
            objectName: "crestLeft"
            anchors { left: parent.left; verticalCenter: preview.verticalCenter }
            icon: "chevron-left"
            onClicked: Script.call("SelectLeftHandler")
        }
        Plate {
            id: preview
            anchors { horizontalCenter: parent.horizontalCenter; top: tabs.bottom; topMargin: Theme.gap }
            width: 150; height: 150
            cut: 20
            color: Theme.raisedTop
            color2: Theme.raisedBottom
            borderColor: Theme.brightLine

            Picture { id: backPreview; objectName: "backPreview"; anchors { fill: parent; margins: 10 } }
            Picture { id: forePreview; objectName: "forePreview"; anchors { fill: parent; margins: 10 } }
            Picture { id: emblemPreview; objectName: "emblemPreview"; anchors { fill: parent; margins: 44 } }
        }
        Arrow {
            objectName: "crestRight"
            anchors { right: parent.right; verticalCenter: preview.verticalCenter }
            icon: "chevron-right"
            onClicked: Script.call("SelectRightHandler")
        }
        Flow {
            id: swatches
            anchors { top: preview.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            width: Math.min(parent.width, 10 * 54)
            spacing: 6
        }
    }
}
