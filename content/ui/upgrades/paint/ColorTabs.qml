import QtQuick
import Kit

// The two tabs over the picker that choose which colour it edits.
Row {
    property alias first: firstTab.text
    property alias second: secondTab.text

    // The chosen tab cannot be pressed, yet must not look disabled.
    component Tab: TabButton { width: 160; padding: 12; opacity: 1 }

    anchors { right: parent.right; rightMargin: Theme.margin }
    y: Theme.topBarHeight + Theme.margin

    Tab { id: firstTab; objectName: "firstColor" }
    Tab { id: secondTab; objectName: "secondColor" }
}
