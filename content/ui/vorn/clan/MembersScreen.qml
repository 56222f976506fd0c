import QtQuick
import Kit

// The clan's members with their roles. Binds as a ClanMembers.
ClanPage {
    Script.type: "ClanMembers"

    readonly property Item scroller: list

    visible: false
    title: qsTr("Members")
    subtitle: qsTr("Roles, levels and who is online")

    ScrollView {
        id: list

        Script.type: "ClanMembersScroller"

        readonly property int poolCount: 12

        anchors.fill: parent
        spacing: 10
        clip: true
        emptyIcon: "account-multiple"
        emptyText: qsTr("No members to show.")
    }
}
