import QtQuick
import Kit

// A setting with two states; a tap anywhere on the row switches it.
Tappable {
    id: root

    Script.type: "BraskButton, BraskToggle"

    property string type
    property bool changeColor: true
    property alias icon: glyph.name
    property alias text: label.text
    property alias hint: hintLabel.text
    property alias wordWhenOn: onObj.text
    property alias wordWhenOff: offObj.text
    readonly property Item handleImage: handleRectTransform

    objectName: type + "Toggle"
    height: 124
    checkable: true
    soundType: "None"
    scale: down ? 0.99 : 1

    Plate { anchors.fill: parent; cut: 14; color: Theme.glassTop; color2: Theme.glassBottom; borderColor: root.hovered ? Theme.steel : Theme.line }
    Icon { id: glyph; x: 22; y: 44; size: 36; color: Theme.accentLight }
    Heading { id: label; x: 76; y: 34; font.pixelSize: 26 }
    Label { id: hintLabel; x: 76; y: 68; color: Theme.steel; font.pixelSize: 15 }
    Heading { id: onObj; anchors { right: track.left; rightMargin: 16 } height: root.height; text: qsTr("On"); font.pixelSize: 22 }
    Heading { id: offObj; anchors.right: onObj.right; height: root.height; text: qsTr("Off"); font.pixelSize: 22; color: root.changeColor ? Theme.steel : Theme.text }
    Plate {
        id: track
        x: root.width - width - 24; y: 43
        width: 92; height: 38
        slant: 8
        color: Theme.well
        borderColor: Theme.brightLine

        Item {
            x: 25; y: 5

            Plate { id: handleRectTransform; x: -19; width: 42; height: 28; slant: 6; color: Theme.text }
        }
    }
}
