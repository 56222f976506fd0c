import QtQuick
import Kit
import vorn.badges
import "../currency"

// The clan window's start. Binds as a ClanGeneral; which cards show is the player's clan state.
ClanPage {
    id: root

    Script.type: "ClanGeneral"

    readonly property Item leaveIcon: leaveCard
    readonly property Item createIcon: createCard
    readonly property Item requestsIcon: requestsCard
    readonly property Item clanMeta: metaCard
    readonly property Item members: membersCard
    readonly property Item disband: disbandCard
    readonly property Item chat: chatCard
    readonly property Item inventory: inventoryCard
    readonly property Item tasks: tasksCard

    title: qsTr("Clan")
    subtitle: card.loadState === "shown" ? qsTr("Race together, share the garage, climb as one")
            : card.loadState === "empty" ? qsTr("Found your own crew or join one") : ""
    readonly property Item card: page
    backOperation: "Close"

    // A square card with an icon over its name.
    component Tile: CardButton {
        id: tile

        property alias icon: glyph.name
        property color iconColor: Theme.text

        width: (grid.width - 3 * grid.spacing) / 4
        height: 118

        Icon {
            id: glyph
            x: 18; y: 16
            size: 40
            color: tile.iconColor
        }
    }

    // Which clan the player is in is read each time the screen starts: until the answer, the
    // screen offers neither the clan's cards nor founding one.
    LoadArea {
        id: page
        anchors.fill: parent

        Panel {
            id: hero
            width: parent.width
            height: 150

            CardButton {
                id: metaCard
                objectName: "clanMeta"

                Script.type: "ClanMetaIcon"

                readonly property Item displayName: clanName
                readonly property Item avatar: crest

                anchors { fill: parent; margins: 10 }
                onClicked: Script.call("ShowClanMeta")

                ClanAvatar { id: crest; x: 16; anchors.verticalCenter: parent.verticalCenter; width: 104; height: 104 }
                Column {
                    x: crest.x + crest.width + 24
                    anchors.verticalCenter: parent.verticalCenter
                    width: clanBalances.x - x - 24

                    Caption { text: qsTr("Your clan"); color: Theme.steel }
                    Heading { id: clanName; width: parent.width; font.pixelSize: 44 }
                    Caption { text: qsTr("Level, crest, name and who may join"); color: Theme.softText }
                }
                Icon { id: settingsIcon; anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter } name: "settings"; size: 34; color: Theme.steel }
                ClanCurrencyPanel { id: clanBalances; anchors { right: settingsIcon.left; rightMargin: 28; verticalCenter: parent.verticalCenter } }
            }
            Item {
                anchors { fill: parent; margins: 10 }
                visible: page.loadState === "empty"

                Icon { id: lonely; x: 24; anchors.verticalCenter: parent.verticalCenter; name: "shield-outline"; size: 84; color: Theme.steel }
                Column {
                    x: lonely.x + lonely.width + 24
                    anchors.verticalCenter: parent.verticalCenter
                    width: createCard.x - x - Theme.gap

                    Heading { width: parent.width; text: qsTr("No clan yet"); font.pixelSize: 40 }
                    Paragraph { width: parent.width; text: qsTr("Found a clan of your own, or search for one and ask to join. Invitations from clans wait below.") }
                }
                PrimaryButton {
                    id: createCard
                    objectName: "createClan"
                    anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                    height: 64
                    icon: "plus-circle"
                    text: qsTr("Found a clan")
                    onClicked: Script.call("ShowCreateClan")
                }
            }
        }
        Grid {
            id: grid
            anchors { top: hero.bottom; topMargin: 20; left: parent.left; right: parent.right }
            columns: 4
            spacing: 14

            Tile { id: membersCard; objectName: "clanMembers"; icon: "account-multiple"; text: qsTr("Members"); onClicked: Script.call("ShowClanMembers") }
            Tile {
                id: requestsCard
                objectName: "clanRequests"
                icon: "account-multiple-plus"
                text: qsTr("Join requests")
                onClicked: Script.call("ShowRequests")

                CountBadge { Script.type: "ClanBadge"; objectName: "requestsBadge"; property string displayMode: "REQUESTS"; x: parent.width - width - 10; y: 10 }
            }
            Tile { id: chatCard; objectName: "clanChat"; icon: "forum"; text: qsTr("Chat"); onClicked: Script.call("ShowChat") }
            Tile { id: inventoryCard; objectName: "clanInventory"; icon: "package-variant"; text: qsTr("Storage"); onClicked: Script.call("ShowInventory") }
            Tile { id: tasksCard; objectName: "clanTasks"; icon: "clipboard-check"; text: qsTr("Tasks"); onClicked: Script.call("ShowTasks") }
            Tile { id: searchCard; objectName: "searchClan"; icon: "magnify"; text: qsTr("Find a clan"); onClicked: Script.call("ShowSearchClan") }
            Tile {
                id: invitationsCard
                objectName: "clanInvitations"
                icon: "email-outline"
                text: qsTr("Invitations")
                onClicked: Script.call("ShowInvations")

                CountBadge { Script.type: "ClanBadge"; objectName: "invitationsBadge"; property string displayMode: "INVATIONS"; x: parent.width - width - 10; y: 10 }
            }
        }
        Row {
            anchors { right: parent.right; bottom: parent.bottom }
            spacing: Theme.gap

            SecondaryButton { id: leaveCard; objectName: "leaveClan"; icon: "logout"; text: qsTr("Leave"); onClicked: Script.call("LeaveClanHandler") }
            SecondaryButton {
                id: disbandCard
                objectName: "disbandClan"
                icon: "delete-forever"
                text: qsTr("Disband")
                textColor: Theme.bad
                onClicked: Script.call("DisbandClanHandler")
            }
        }
    }
}
