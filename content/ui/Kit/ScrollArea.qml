import QtQuick
import Kit

// Scrolls freely placed children; set `contentWidth` or `contentHeight`.
Flickable {
    id: root

    property bool horizontal: false
    // Where code puts the items that it creates.
    property Item container: contentItem
    property string emptyText
    property string emptyIcon: "inbox"
    property bool empty: false

    clip: true
    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    boundsBehavior: Flickable.DragAndOvershootBounds
    flickDeceleration: 2600
    maximumFlickVelocity: 4500

    Rectangle {
        readonly property real share: root.horizontal ? root.visibleArea.widthRatio
                                                      : root.visibleArea.heightRatio

        parent: root
        visible: share > 0 && share < 0.999
        x: root.horizontal ? root.visibleArea.xPosition * root.width : root.width - 3
        y: root.horizontal ? root.height - 3 : root.visibleArea.yPosition * root.height
        width: root.horizontal ? share * root.width : 3
        height: root.horizontal ? 3 : share * root.height
        color: root.moving ? Theme.accent : Theme.brightLine
    }
    Loader {
        parent: root
        anchors.fill: parent
        active: root.emptyText !== "" && root.visible && root.empty
        sourceComponent: Item {
            EmptyState { icon: root.emptyIcon; text: root.emptyText }
        }
    }
    // A mouse has only an upright wheel.
    WheelHandler {
        enabled: root.horizontal && root.interactive
        onWheel: event => {
            const end = Math.max(0, root.contentWidth - root.width)
            root.contentX = Math.max(0, Math.min(end, root.contentX - event.angleDelta.y))
        }
    }
}
