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

    container: grid
    contentWidth: horizontal ? grid.width : width
    contentHeight: horizontal ? height : grid.height
    empty: grid.implicitHeight <= 2 * padding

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
