import QtQuick
import Kit

// The clan window: the general screen and the screens that it opens. Binds as a ClanScreenLoader.
Item {
    id: root

    Script.type: "ClanScreenLoader"

    readonly property Item generalScreen: general
    readonly property Item createScreen: create
    readonly property Item searchScreen: search
    readonly property Item invitationsScreen: invitations
    readonly property Item requestsScreen: requests
    readonly property Item metaScreen: meta
    readonly property Item membersScreen: membersList
    readonly property Item inventoryScreen: storage
    readonly property Item chatScreen: clanChat
    readonly property Item tasksScreen: clanTasks

    anchors.fill: parent

    Backdrop {}
    Blocker {}

    ClanGeneralScreen { id: general }
    CreateClanScreen { id: create }
    ClanSearchScreen { id: search }
    InvitationsScreen { id: invitations }
    RequestsScreen { id: requests }
    ClanMetaScreen { id: meta }
    MembersScreen { id: membersList }
    ClanInventoryScreen { id: storage }
    ClanChatScreen { id: clanChat }
    ClanTasksScreen { id: clanTasks }
}
