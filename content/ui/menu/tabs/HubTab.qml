import QtQuick
import Kit

// One of the five screens of the hub's ring. Its children fill the space between the two bars.
Screen {
    id: root

    default property alias content: body.data
    property real widest: 1560

    viewCategory: "Main"
    showPreset: "Scale/SimpleSlow"

    Item {
        id: body
        x: Math.round((root.width - width) / 2)
        y: Math.round((root.height - 4 - height) / 2)
        width: Math.min(root.widest, root.width - 2 * Theme.margin)
        height: Math.min(700, root.height - 132 - 2 * 20)
    }
}
