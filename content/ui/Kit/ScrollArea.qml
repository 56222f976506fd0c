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
    // For a list read from the server (ui::LoadArea): "" until a window drives it, then
    // "waiting", "shown", "empty" or "failed". Only an answer lets the empty text show.
    property string loadState
    readonly property bool answered: loadState === "" || loadState === "shown" || loadState === "empty"
    // The empty text is up: a check compares it with the list's records.
    readonly property bool showsEmpty: emptyText !== "" && visible && answered && empty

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
        active: root.showsEmpty
        sourceComponent: Item {
            EmptyState { icon: root.emptyIcon; text: root.emptyText }
        }
    }
    LoadSign {
        parent: root
        load: root.loadState
    }
    Binding {
        // Waiting or failed, the content and the controls in it are out of reach.
        target: root.contentItem
        property: "visible"
        value: root.answered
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
