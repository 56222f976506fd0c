import QtQuick
import Kit

// The clans that have invited the player. Binds as a ProfileInvitations.
ClanPage {
    Script.type: "ProfileInvitations"

    readonly property Item scroller: list

    visible: false
    title: qsTr("Invitations")
    subtitle: qsTr("Clans that want you in their ranks")

    ScrollView {
        id: list

        Script.type: "BaseScroller"

        // The rows' parent, which the ids of the enclosing files must not stand in for.
        readonly property Item root: container

        anchors.fill: parent
        spacing: 10
        clip: true
        emptyIcon: "email-open"
        emptyText: qsTr("No invitations. Clans that invite you show here.")
    }
}
