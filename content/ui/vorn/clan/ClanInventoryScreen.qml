import QtQuick
import Kit

// The player's items beside the clan's storage; a tap moves an item across. Binds as a
// ClanInventoryScreen.
ClanPage {
    id: root

    Script.type: "ClanInventoryScreen"

    readonly property Item profileInventory: mine
    readonly property Item clanInventory: shared

    visible: false
    title: qsTr("Clan storage")
    subtitle: qsTr("Tap an item to move it to the other side")

    component Side: Panel {
        id: side

        property alias heading: headingLabel.text
        property alias icon: headingIcon.name
        property alias emptyText: grid.emptyText
        readonly property Item scroller: grid
        property Component rowTemplate: Component { ClanItemSlot {} }

        width: (parent.width - 2 * Theme.gap - arrow.width) / 2
        height: parent.height

        Icon { id: headingIcon; x: 18; y: 16; size: 28; color: Theme.steel }
        Heading { id: headingLabel; x: 56; y: 14; width: parent.width - 70; font.pixelSize: 24 }
        ScrollView {
            id: grid

            Script.type: "ClanItemScroller"

            readonly property int poolCount: 12

            anchors { fill: parent; margins: 14; topMargin: 60 }
            spacing: 10
            clip: true
            emptyIcon: "package-variant"
        }
    }

    Side {
        id: mine

        Script.type: "ProfileInventoryInsideClan"

        heading: qsTr("Your items")
        icon: "account"
        emptyText: qsTr("You have no items to share.")
    }
    Icon {
        id: arrow
        anchors { left: mine.right; leftMargin: Theme.gap / 2; verticalCenter: mine.verticalCenter }
        name: "swap-horizontal"
        size: 40
        color: Theme.accent
    }
    Side {
        id: shared

        Script.type: "ClanInventoryDrawer"

        anchors.right: parent.right
        heading: qsTr("Clan storage")
        icon: "shield"
        emptyText: qsTr("The clan's storage is empty.")
    }
}
