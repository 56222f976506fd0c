import QtQuick
import Kit

// Covers the window while a scene loads.
Item {
    id: root

    property real progress: 0
    readonly property int tipIndex: Math.floor(Math.random() * tips.length)
    readonly property var tips: [
        qsTr("Hold the needle in the green zone as the lights run down for a perfect launch."),
        qsTr("A perfect shift is worth more than a few horsepower."),
        qsTr("Worn tyres, engines and gearboxes cost you time. Repair them between races."),
        qsTr("Shorter gears pull harder. Longer gears run faster. Tune for the distance."),
        qsTr("Save the nitro until the tyres have stopped spinning.")
    ]

    anchors.fill: parent

    ShaderPrimer {}
    Backdrop {}
    Picture {
        anchors { centerIn: parent; verticalCenterOffset: -50 }
        width: 600
        height: 150
        picture: "Logo"
    }
    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 64 }
        height: 76

        Caption { text: qsTr("Tip"); color: Theme.accentLight }
        Label { y: 22; width: parent.width - 200; text: root.tips[root.tipIndex]; color: Theme.softText }
        Heading { anchors.right: parent.right; y: 16; text: qsTr("Loading") }
        ProgressBar { y: 64; width: parent.width; value: root.progress }
    }
}
