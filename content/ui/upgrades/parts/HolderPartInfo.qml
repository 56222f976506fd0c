import QtQuick
import Kit

// One value of the preview. Where nothing changes, it shows a single figure.
Item {
    id: root

    Script.type: "HolderPartInfo"

    readonly property list<Item> upgradeStatusObj: [better, worse]

    implicitHeight: 40

    Label {
        id: valueNameText
        width: root.width - figures.width - 8
        height: root.height
        color: Theme.softText
        font.pixelSize: 15
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 11
    }
    Row {
        id: figures
        anchors.right: parent.right
        spacing: 6

        Row {
            visible: currentValueText.text !== newValueText.text

            Figure { id: currentValueText; height: root.height; color: Theme.steel; font.pixelSize: 17 }
            Icon { y: 11; name: "chevron-right"; size: 18; color: Theme.steel }
        }
        Figure {
            id: newValueText
            height: root.height
            color: better.visible ? Theme.good : worse.visible ? Theme.bad : Theme.text
            font.pixelSize: text.length > 10 ? 17 : 22
        }
        Item {
            width: 18
            height: root.height

            Icon { id: better; y: 11; name: "arrow-up-bold"; size: 18; color: Theme.good }
            Icon { id: worse; y: 11; name: "arrow-down-bold"; size: 18; color: Theme.bad }
        }
    }
    Divider { y: root.height - 1 }
}
