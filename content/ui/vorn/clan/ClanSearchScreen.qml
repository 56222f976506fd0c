import QtQuick
import Kit

// Finds a clan by its name. Binds as a ClanSearchForm.
ClanPage {
    id: root

    Script.type: "ClanSearchForm"

    readonly property Item searchInput: searchField
    readonly property Item clanInfo: card

    visible: false
    title: qsTr("Find a clan")
    subtitle: qsTr("Type its exact name")

    Row {
        id: bar
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Input {
            id: searchField
            objectName: "clanSearch"
            width: 520
            icon: "magnify"
            placeholder: qsTr("Clan name")
            onAccepted: Script.call("OnSearch")
        }
        PrimaryButton {
            objectName: "searchButton"
            icon: "magnify"
            text: qsTr("Search")
            // A search needs a name.
            interactable: searchField.text.length > 0
            onClicked: Script.call("OnSearch")
        }
    }
    EmptyState {
        visible: !card.visible
        anchors.centerIn: undefined
        anchors { horizontalCenter: parent.horizontalCenter; top: bar.bottom; topMargin: 90 }
        icon: "shield-outline"
        text: qsTr("The clan that you find shows here")
    }
    ClanInfoCard {
        id: card
        anchors { horizontalCenter: parent.horizontalCenter; top: bar.bottom; topMargin: 40 }
        width: Math.min(parent.width, 760)
        visible: false
    }
}
