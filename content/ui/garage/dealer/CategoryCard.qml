import QtQuick
import Kit

// One of the dealer's categories. Binds as a ButtonSelectCarCategory.
CardButton {
    id: root
    Script.type: "ButtonSelectCarCategory"

    property string carType
    property color tint: carType === "Electric" ? Theme.info : Theme.warning
    readonly property Item button: root
    readonly property color light: Qt.lighter(Qt.tint(tint, "#30FFFFFF"), 1.15)

    objectName: carType

    Plate {
        anchors { fill: parent; margins: 1 }
        cut: 13.5
        color: Theme.alpha(root.light, 0.02)
        color2: Theme.alpha(root.light, root.hovered ? 0.5 : 0.34)
    }
    Plate {
        x: root.width * 0.58
        y: 1
        width: root.width * 0.2 + slant
        height: root.height - 2
        slant: height * Theme.lean
        color: Theme.alpha(root.light, 0)
        color2: Theme.alpha(root.light, 0.3)
    }
    Picture {
        id: carImage
        anchors { fill: parent; leftMargin: 30; rightMargin: 6; topMargin: 46; bottomMargin: 2 }
        scale: root.hovered ? 1.06 : 1

        Behavior on scale { NumberAnimation { duration: 140 } }
    }
    Heading { x: 18; y: 8; text: root.carType.replace("_", " "); font.pixelSize: 30 }
    Caption { id: descriptionText; x: 18; y: 43; width: root.width - 36; color: Theme.softText; font.pixelSize: 13 }
    Badge {
        id: countText
        anchors { right: parent.right; rightMargin: 14 }
        y: 15
        color: Theme.well
        borderColor: root.light
    }
}
