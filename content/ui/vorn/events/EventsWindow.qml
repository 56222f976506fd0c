import QtQuick
import Kit
import "../popups"

// The timed events: a list with a live countdown on each, and one event's details in its place.
PackagePopup {
    id: root
    Script.type: "EventsWindow"

    property bool activeOnly: false
    property string byCategory: ""
    readonly property Item scroller: list
    readonly property Item eventDrawer: detail

    title: qsTr("Events")
    closeOperation: "CloseWindow"
    frameWidth: 980

    Item {
        width: parent.width
        height: 470

        ScrollView {
            id: list
            Script.type: "EventsScroller"

            readonly property int poolCount: 8

            anchors.fill: parent
            spacing: Theme.gap
            emptyText: qsTr("No events on the calendar right now. Check back soon.")
            emptyIcon: "calendar-clock"
        }
        EventDetailDrawer { id: detail; anchors.fill: parent; visible: false }
    }
}
