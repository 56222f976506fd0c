import QtQuick
import Kit

// Picks one of `options`; `value` is its index.
Tappable {
    id: root

    property var options: []
    property int value: 0
    readonly property int count: options.length
    readonly property string text: options[value] ?? ""

    function open() {
        let layer = root
        while (layer.parent.parent)
            layer = layer.parent
        menu.parent = layer
        menu.active = true
    }

    implicitWidth: 280
    implicitHeight: 52
    scale: 1
    onClicked: open()
    onVisibleChanged: menu.active = false

    Plate {
        anchors.fill: parent
        cut: 8
        color: Theme.well
        borderColor: menu.active || root.down ? Theme.accent : Theme.brightLine
    }
    Label { x: 16; width: root.width - 60; height: root.height; text: root.text }
    Icon { x: root.width - 38; y: (root.height - height) / 2; name: "chevron-down" }
    Loader {
        id: menu
        anchors.fill: parent
        z: Theme.toastLayer
        active: false

        sourceComponent: PointerArea {
            tappable: false
            goesBack: true
            onClicked: menu.active = false

            Panel {
                readonly property point below: root.mapToItem(menu, 0, root.height + 4)

                x: below.x
                y: Math.min(below.y, menu.height - height - Theme.gap)
                width: root.width
                height: Math.min(root.count, 6.5) * Theme.touchSize + 12
                cut: 8
                color: "#222B42"
                color2: "#161D2E"
                borderColor: Theme.brightLine

                ScrollView {
                    anchors { fill: parent; margins: 6 }
                    spacing: 0

                    Repeater {
                        model: root.options

                        PointerArea {
                            id: option

                            required property int index
                            required property string modelData

                            width: root.width - 12
                            height: Theme.touchSize
                            onClicked: {
                                root.value = index
                                menu.active = false
                            }

                            Label {
                                anchors { fill: parent; leftMargin: 10 }
                                text: option.modelData
                                color: option.index === root.value ? Theme.accentLight
                                       : option.hovered ? Theme.text : Theme.softText
                            }
                        }
                    }
                }
            }
        }
    }
}
