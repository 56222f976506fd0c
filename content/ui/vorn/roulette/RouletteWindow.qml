import QtQuick
import Kit
import vorn.popups

// The prize wheel: a strip of prizes that runs past the marker and stops on what the server drew.
PackagePopup {
    Script.type: "RouletteWindow"

    property int animationCircleCount: 3
    property real animationSpeed: 3200

    closeOperation: "OnCloseWindow"
    title: qsTr("Roulette")
    frameWidth: 1000
    spacing: 20
    actions: [
        PrimaryButton {
            id: spinButton
            width: 280; height: 64
            icon: "dice-5"
            text: qsTr("Spin")
            onClicked: Script.call("OnSpinClick")
        }
    ]

    Caption {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("One free spin every day")
    }
    Item {
        width: parent.width
        height: 236

        Plate {
            anchors.fill: parent
            cut: 16
            color: Theme.well
            color2: Theme.well
            borderColor: Theme.line
        }
        // Clips the scroll bar away: the strip is a wheel, not a list to browse.
        Item {
            anchors { fill: parent; topMargin: 24; bottomMargin: 24 }
            clip: true

            ScrollView {
                id: scroller

                Script.type: "RouletteScroller"

                property int poolCount: 30

                width: parent.width
                height: parent.height + 6
                horizontal: true
                interactive: false
                spacing: 14
                padding: 0
                emptyIcon: "dice-5"
                emptyText: qsTr("The wheel has no prizes today.")
            }
        }
        // The far ends fade into the well, so the strip seems to run on.
        Rectangle {
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 1 }
            width: 120
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#F00B0E14" }
                GradientStop { position: 1; color: "#000B0E14" }
            }
        }
        Rectangle {
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: 1 }
            width: 120
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#000B0E14" }
                GradientStop { position: 1; color: "#F00B0E14" }
            }
        }
        // The marker over the middle of the strip, in the gaps above and below the slots.
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            width: 3; height: 24
            color: Theme.accent
        }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 3; height: 24
            color: Theme.accent
        }
        Icon {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -14 }
            name: "menu-down"
            size: 44
            color: Theme.accent
        }
        Icon {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -14 }
            name: "menu-up"
            size: 44
            color: Theme.accent
        }
    }
}
