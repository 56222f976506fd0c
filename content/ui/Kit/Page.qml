import QtQuick
import Kit

// A screen with a backdrop and a title. Its children go into the area under the title.
Screen {
    default property alias content: body.data
    property alias title: titleItem.text
    property alias subtitle: titleItem.subtitle
    property alias titleText: titleItem
    property alias backdrop: backdropItem
    // Items at the right of the title line: tabs, timers, an info button.
    property alias header: headerRow.data
    // 0 where no top bar lies over the page.
    property real barHeight: Theme.topBarHeight
    property real bottomMargin: Theme.margin

    Backdrop { id: backdropItem }
    Title { id: titleItem; x: Theme.margin; y: Math.max(Theme.margin, parent.barHeight + Theme.gap) }
    Row {
        id: headerRow
        anchors { right: body.right; verticalCenter: titleItem.verticalCenter }
        spacing: Theme.gap
    }
    Item {
        id: body
        anchors { fill: parent; margins: Theme.margin; bottomMargin: parent.bottomMargin }
        anchors.topMargin: titleItem.y + titleItem.height + Theme.gap
    }
}
