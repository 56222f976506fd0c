import QtQuick
import Kit

// A modal dialog. Its children are stacked in a column and the frame grows to hold them.
Screen {
    id: root

    default property alias content: column.data
    // The buttons along the foot.
    property alias actions: buttonRow.data
    // When set, a first button with this text does what the close button does.
    property string cancelText
    property alias title: heading.text
    property alias titleText: heading
    property alias backButton: closeItem
    property alias closeButton: closeItem
    property alias closable: closeItem.visible
    property alias frame: frameItem
    property alias spacing: column.spacing
    property real frameWidth: 620
    property color accent: Theme.accent

    viewCategory: "Popup"
    showPreset: "Fade/Popup"
    soundTypeIn: "OpenPopup"
    soundTypeOut: "ClosePopup"
    raisesOnShow: true
    z: Theme.popupLayer

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        Blocker {}
    }
    Plate {
        id: frameItem
        anchors.centerIn: parent
        width: root.frameWidth
        height: buttonRow.y + (buttonRow.height > 0 ? buttonRow.height + 28 : 4)
        scale: 0.92 + 0.08 * root.reveal
        cut: 22
        color: "#1B2338"
        color2: "#0E131F"
        borderColor: Theme.brightLine
        glowColor: "#70000000"
        glowSize: 40

        Plate {
            x: 1; y: 1
            width: parent.width - 2
            height: 68
            cut: 21.5
            horizontal: true
            color: Theme.alpha(root.accent, 0.3)
            color2: Theme.alpha(root.accent, 0)
        }
        Plate {
            x: 1; y: 68
            width: parent.width - 2
            height: 2
            horizontal: true
            color: root.accent
            color2: Theme.alpha(root.accent, 0.05)
        }
        Heading { id: heading; x: 32; width: parent.width - 110; height: 70; font.pixelSize: 30 }
        Button {
            id: closeItem
            x: parent.width - 66; y: 7
            width: 56; height: 56
            icon: "close"
            iconSize: 28
            textColor: hovered ? Theme.text : Theme.steel
            goesBack: true
            soundType: "ClickCancel"
        }
        Column { id: column; x: 32; y: 94; width: parent.width - 64; spacing: 16 }
        Row {
            id: buttonRow
            anchors.horizontalCenter: parent.horizontalCenter
            y: column.y + column.height + 26
            spacing: Theme.gap

            Loader {
                active: root.cancelText !== ""
                visible: active
                sourceComponent: SecondaryButton {
                    width: Math.max(150, implicitWidth)
                    text: root.cancelText
                    soundType: "None"
                    onClicked: closeItem.click()
                }
            }
        }
    }
}
