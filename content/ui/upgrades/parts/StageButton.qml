import QtQuick
import Kit

// One stage of the chosen part.
CardButton {
    id: root

    Script.type: "StageButton"

    property int number
    // Code colours the frame, which stands for the choice.
    readonly property color selectedColor: Theme.accent
    readonly property color unselectedColor: Theme.alpha(Theme.accent, 0)

    selected: selectedImage.color.a > 0
    visible: interactable

    QtObject {
        id: selectedImage

        property color color: root.unselectedColor
    }
    Caption {
        y: 8
        width: root.width
        text: qsTr("Stage %1").arg(root.number)
        color: root.selected ? Theme.text : Theme.steel
        horizontalAlignment: Text.AlignHCenter
    }
    Picture { id: stageImage; x: 8; y: 26; width: root.width - 16; height: root.height - 54 }
    Caption {
        id: statusText
        y: root.height - 26
        width: root.width
        color: text === "Equipped" ? Theme.good : Theme.info
        font.pixelSize: 14
        horizontalAlignment: Text.AlignHCenter
    }
}
