import QtQuick
import Kit

// The racers who ask to join the clan. Binds as a ClanRequests.
ClanPage {
    id: root

    Script.type: "ClanRequests"

    readonly property Item scroller: list

    visible: false
    title: qsTr("Join requests")
    subtitle: qsTr("Racers who want in")

    ScrollView {
        id: list

        Script.type: "BaseScroller"

        anchors.fill: parent
        spacing: 10
        clip: true
        emptyIcon: "account-multiple-plus"
        emptyText: qsTr("Nobody is asking to join right now.")
    }
}
