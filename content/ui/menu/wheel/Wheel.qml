import QtQuick
import Kit

// The wheel, with its pointer at the top. "Start" spins it; "Land" brings the slot named by the
// parameter "Selection" under the pointer.
Item {
    id: root

    Script.type: "TriggerAnimations"

    readonly property int slotCount: 8
    readonly property real slotAngle: 360 / slotCount
    readonly property alias animator: states
    readonly property var holders: Array.from({ length: slots.count }, (_, i) => slots.itemAt(i).holder)
    readonly property bool turning: spin.playing || land.playing
    readonly property bool landed: states.current === land && !land.playing

    // In degrees: where the present clip began, and how far the landing has to go.
    property real startAngle: 0
    readonly property real landingAngle: -slotAngle * (states.parameters["Selection"] ?? 0)
    readonly property real angle: states.current === land
                                  ? startAngle + (360 + (landingAngle - startAngle + 1080) % 360)
                                    * (1 - Math.pow(1 - land.progress, 3))
                                  : startAngle + 360 * spin.progress

    readonly property int slotsPassed: Math.floor(angle / slotAngle + 0.5)

    height: width
    onSlotsPassedChanged: if (turning) Script.call("PlayEffect", "Effects/WheelTick")

    StateAnimator {
        id: states

        Clip {
            id: spin
            name: "Start"; seconds: 0.8; loop: true
            onStopped: root.startAngle = (root.startAngle + 360 * progress) % 360
        }
        Clip {
            id: land
            name: "Land"; seconds: 3.2
            onFinished: Script.call("FinishWheelAnimation")

            Cue { at: 3.1; onReached: Script.call("HideLuckyWheelWinText") }
        }
    }
    Picture { anchors { fill: parent; margins: -90 } picture: "Effects/Glow"; color: "#7D5AF3"; opacity: 0.8 }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.night
        border { width: 4; color: Theme.warning }
    }
    Repeater {
        model: 24

        Rectangle {
            required property int index
            readonly property real place: 2 * Math.PI * (index + 0.5) / 24

            x: root.width / 2 + (root.width / 2 - 15) * Math.sin(place) - 5
            y: root.height / 2 - (root.width / 2 - 15) * Math.cos(place) - 5
            width: 10; height: 10; radius: 5
            color: (index + Math.floor(root.angle / 60)) % 2 === 0 ? Theme.coins : Theme.accent
        }
    }
    Item {
        id: disc
        anchors { fill: parent; margins: 26 }
        rotation: root.angle

        Repeater {
            id: slots
            model: root.slotCount

            Item {
                required property int index
                readonly property Item holder: slot

                anchors.fill: parent
                rotation: index * root.slotAngle

                Ring {
                    anchors.fill: parent
                    thickness: width / 2 - 40
                    startAngle: -root.slotAngle / 2 + 0.4
                    sweep: root.slotAngle - 0.8
                    trackColor: "transparent"
                    color: ["#4B2FB0", "#1C2544", "#B8330F", "#1C2544"][index % 4]
                    color2: color
                }
                Item {
                    id: slot

                    Script.type: "EngineWheelHolder"

                    x: disc.width / 2

                    Picture { id: engineImage; x: -width / 2; y: 12; width: 0.22 * disc.width; height: width }
                    Heading {
                        id: engineNameText
                        x: -width / 2; y: engineImage.y + engineImage.height
                        width: 0.17 * disc.width
                        font.pixelSize: 17
                        minimumPixelSize: 9
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: 104; height: 104; radius: 52
        color: Theme.night
        border { width: 4; color: Theme.warning }

        Picture { anchors { fill: parent; margins: 22 } picture: "LogoMark" }
    }
    Icon { x: (root.width - width) / 2; y: -66; name: "menu-down"; size: 176; color: Theme.night }
    Icon { x: (root.width - width) / 2; y: -48; name: "menu-down"; size: 138; color: Theme.warning }
}
