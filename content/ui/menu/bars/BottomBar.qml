import QtQuick
import Kit
import core

// The hub's five tab buttons.
View {
    id: root

    Script.type: "BottomBarMain"

    readonly property real tabWidth: 220
    readonly property real tabStep: tabWidth - height * Theme.lean
    readonly property real speedSelected: 0.25
    readonly property Item buttonBottomBarMains: tabs

    component Tab: Button {
        Script.type: "ButtonBottomBarMain"

        readonly property Item buttonText: textItem
        readonly property Item buttonImage: iconItem
        readonly property color unSelectedColor: Theme.steel
        readonly property color unSelectedButtonImageColor: Theme.steel

        width: 220
        height: parent.height
        opacity: 1
        iconSize: 28
        font.pixelSize: 25
        textColor: unSelectedColor
    }

    viewCategory: "Main"; viewName: "Bottom_Bar_Main"
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: 68
    visible: false

    Plate {
        anchors.fill: parent
        color: "#F0121826"
        color2: "#FA0B0E14"

        Blocker {}
        Divider {}
    }
    Plate {
        id: containerSelected

        property real place: 2

        x: tabs.x + place * root.tabStep
        width: root.tabWidth
        height: root.height
        slant: height * Theme.lean
        color: Theme.accentLight
        color2: Qt.darker(Theme.accent, 1.2)
        glowColor: Theme.alpha(Theme.accent, 0.4)
        glowSize: 18
    }
    Row {
        id: tabs
        x: Math.round((root.width - 4 * root.tabStep - root.tabWidth) / 2)
        height: root.height
        spacing: root.tabStep - root.tabWidth

        Tab { objectName: "onlineTab"; text: qsTr("Online"); icon: "earth" }
        Tab { objectName: "raceTab"; text: qsTr("Race"); icon: "flag-checkered" }
        Tab { objectName: "homeTab"; text: qsTr("Home"); icon: "home-variant" }
        Tab { objectName: "garageTab"; text: qsTr("Garage"); icon: "wrench" }
        Tab { objectName: "storeTab"; text: qsTr("Store"); icon: "cart" }
    }
}
