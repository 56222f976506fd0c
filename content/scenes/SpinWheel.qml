import QtQuick
import Holeshot
import Kit

// A developer's prototype of a wheel of fortune on a spinning body: a spin slows down by itself,
// and the prize under the pointer is read once the wheel has stood still for half a second.
// `holeshot --scene SpinWheel`.
Item {
    id: root
    Script.type: "LuckyWheelManager"

    property real rotatePower: 2600
    property real stopPower: 320
    property real inertia: 1

    anchors.fill: parent

    Backdrop {}

    Item {
        id: stand
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: 30; horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -170 }
        width: Math.min(root.height - 190, 520)
        height: width

        Picture { anchors { fill: parent; margins: -90 } picture: "Effects/Glow"; color: "#7D5AF3"; opacity: 0.7 }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.night
            border { width: 4; color: Theme.warning }
        }

        Item {
            id: wheel
            anchors { fill: parent; margins: 22 }

            Repeater {
                model: 8

                Item {
                    required property int index
                    anchors.fill: parent
                    // Prize n is under the pointer when the wheel stands at 45 n degrees.
                    rotation: -45 * index

                    Ring {
                        anchors.fill: parent
                        thickness: width / 2 - 36
                        startAngle: -22.1
                        sweep: 44.2
                        trackColor: "transparent"
                        color: ["#4B2FB0", "#1C2544", "#B8330F", "#1C2544"][index % 4]
                        color2: color
                    }
                    Figure {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: parent.height * 0.08
                        text: (index + 1) * 100
                        font.pixelSize: 34
                        color: index % 2 === 0 ? Theme.text : Theme.coins
                    }
                }
            }
        }

        Rectangle {
            anchors.centerIn: parent
            width: 96; height: 96; radius: 48
            color: Theme.night
            border { width: 4; color: Theme.warning }

            Picture { anchors { fill: parent; margins: 20 } picture: "LogoMark" }
        }
        Icon { x: (stand.width - width) / 2; y: -62; name: "menu-down"; size: 160; color: Theme.night }
        Icon { x: (stand.width - width) / 2; y: -46; name: "menu-down"; size: 126; color: Theme.warning }
    }

    Panel {
        anchors { verticalCenter: stand.verticalCenter; left: stand.right; leftMargin: 90 }
        width: 320
        height: 380

        Column {
            anchors { fill: parent; margins: 30 }
            spacing: 10

            Caption { text: qsTr("Spin wheel") }
            Paragraph {
                width: parent.width
                text: qsTr("A spin slows by itself; the prize is read half a second after the wheel stops.")
                color: Theme.softText
            }
            Caption { text: qsTr("Prize"); topPadding: 8 }
            Figure { id: prizeText; text: "-"; font.pixelSize: 48; color: Theme.coins }
        }

        PrimaryButton {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
            text: qsTr("Spin")
            icon: "rotate-right"
            onClicked: root.Script.call("Rotete")
        }
    }
}
