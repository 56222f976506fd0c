import QtQuick
import Kit

// The racers who ask to join the clan. Binds as a ClanRequests.
ClanPage {
    Script.type: "ClanRequests"

    readonly property Item scroller: list

    visible: false
    title: qsTr("Join requests")
    subtitle: qsTr("Racers who want in")

    ScrollView {
        id: list

        Script.type: "BaseScroller"

        // The rows' parent, which the ids of the enclosing files must not stand in for.
        readonly property Item root: container

        anchors.fill: parent
        spacing: 10
        clip: true
        emptyIcon: "account-multiple-plus"
        emptyText: qsTr("Nobody is asking to join right now.")
    }
}
