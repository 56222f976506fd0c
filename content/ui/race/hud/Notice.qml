import QtQuick
import Kit

// A line across the middle of the screen, for what holds up an online race.
RaceView {
    id: root

    property alias text: heading.text
    property bool busy: false

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: "#90050709" }

    Strip {
        anchors.centerIn: parent
        width: heading.width + 150
        height: 84
        edgeColor: Theme.accent
        edgeWidth: 8

        Spinner { x: 44; y: 22; width: 40; height: 40; visible: root.busy }
        Icon { x: 44; y: 22; size: 40; visible: !root.busy; name: "account-off"; color: Theme.accentLight }
        Heading { id: heading; x: 102; height: parent.height; font.pixelSize: 32 }
    }
}
