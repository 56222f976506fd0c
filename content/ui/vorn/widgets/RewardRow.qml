import QtQuick
import Kit

// A reward laid out as icons, in rows that wrap and stay centred.
Item {
    Script.type: "RewardDrawer"

    id: root

    readonly property real step: 112 + bundleRoot.spacing
    readonly property int perRow: Math.max(1, Math.floor((width + bundleRoot.spacing) / step))

    implicitHeight: bundleRoot.height

    Flow {
        id: bundleRoot
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(1, Math.min(visibleChildren.length, root.perRow)) * root.step - spacing
        spacing: 12
    }
}
