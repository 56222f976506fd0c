import QtQuick
import Kit

// A scrolling list or grid that lays out its children, also those that code adds to `container`.
ScrollArea {
    id: root

    default property alias content: grid.data
    // Columns of an upright list, rows of a horizontal one.
    property int lanes: 1
    property alias spacing: grid.spacing
    property alias padding: grid.padding

    // Where the middle of the view lies, as a share of the content; -1 while it is at the start.
    property real middle: -1
    property bool reshaping: false

    function keepMiddle() {
        if (reshaping) return
        const offset = horizontal ? contentX : contentY
        const length = horizontal ? contentWidth : contentHeight
        middle = offset > 0 && length > 0 ? (offset + (horizontal ? width : height) / 2) / length : -1
    }
    // A window of another shape sizes the items anew: the one that was in the middle stays there.
    // The items follow the view's size only after this handler, so the move waits for them.
    function reshape() {
        if (middle < 0 || reshaping) return
        reshaping = true
        Qt.callLater(() => {
            if (!grid) return  // Gone with its screen meanwhile.
            grid.forceLayout()
            const length = horizontal ? contentWidth : contentHeight
            const view = horizontal ? width : height
            const offset = Math.max(0, Math.min(length - view, middle * length - view / 2))
            if (horizontal) contentX = offset; else contentY = offset
            reshaping = false
        })
    }

    container: grid
    contentWidth: horizontal ? grid.width : width
    contentHeight: horizontal ? height : grid.height
    empty: grid.implicitHeight <= 2 * padding

    onContentXChanged: keepMiddle()
    onContentYChanged: keepMiddle()
    onWidthChanged: reshape()
    onHeightChanged: reshape()

    Grid {
        id: grid
        width: root.horizontal ? implicitWidth : root.width
        height: root.horizontal ? root.height : implicitHeight
        columns: root.horizontal ? -1 : root.lanes
        rows: root.horizontal ? root.lanes : -1
        flow: root.horizontal ? Grid.TopToBottom : Grid.LeftToRight
        spacing: 8
    }
}
