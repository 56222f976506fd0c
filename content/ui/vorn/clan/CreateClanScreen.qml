import QtQuick
import Kit

// Founds a clan. Binds as a CreateClanForm.
ClanPage {
    id: root

    Script.type: "CreateClanForm"

    readonly property Item nameInput: nameField
    readonly property Item descriptionInput: descriptionField
    readonly property Item avatarSelector: editor
    readonly property Item visibilityToggle: openToggle
    readonly property Item createButton: createItem

    visible: false
    title: qsTr("Found a clan")
    subtitle: qsTr("You lead it; pick a name, a crest and who may join")
    backOperation: "ReturnBack"

    Section {
        id: details
        width: parent.width * 0.5 - Theme.gap
        title: qsTr("Name and motto")

        Input { id: nameField; objectName: "clanName"; width: parent.width; icon: "shield"; placeholder: qsTr("Clan name"); maximumLength: 24 }
        Input { id: descriptionField; objectName: "clanDescription"; width: parent.width; icon: "pencil"; placeholder: qsTr("What your clan is about"); maximumLength: 120 }
        Toggle { id: openToggle; objectName: "clanOpen"; checked: true; text: qsTr("Anyone may join") }
        Caption {
            width: parent.width
            color: Theme.steel
            text: openToggle.checked ? qsTr("Racers join at once") : qsTr("Racers ask, and you let them in")
        }
    }
    Section {
        anchors { left: details.right; leftMargin: 2 * Theme.gap; right: parent.right }
        title: qsTr("Crest")

        AvatarEditor { id: editor; width: parent.width; height: 300 }
    }
    PrimaryButton {
        id: createItem
        objectName: "foundClan"
        anchors { right: parent.right; bottom: parent.bottom }
        height: 64
        icon: "check"
        text: qsTr("Found the clan")
        onClicked: Script.call("CreateClan")
    }
}
