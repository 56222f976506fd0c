import QtQuick
import Kit

// The player's clan: its level and crest, and where its name, motto, crest and openness change.
// Binds as a ClanMetaScreen.
ClanPage {
    id: root

    Script.type: "ClanMetaScreen"

    readonly property Item infoPanel: info
    readonly property Item editAvatarPanel: editPanel
    readonly property Item displayName: nameLabel
    readonly property Item members: membersLabel
    readonly property Item description: descriptionLabel
    readonly property Item level: levelLabel
    readonly property Item expirience: expLabel
    readonly property Item expSlider: expBar
    readonly property Item avatar: crest
    readonly property Item isOpen: openToggle
    readonly property Item avatarSelector: editor
    readonly property Item infoArea: infoLoad

    visible: false
    title: qsTr("Clan settings")

    // The clan as the backend has it, read each time the screen opens.
    LoadArea {
        id: infoLoad
        anchors.fill: parent

        Item {
            id: info
            anchors.fill: parent
            visible: false

            Panel {
                id: crestPanel
                width: 300; height: parent.height

                ClanAvatar { id: crest; anchors.horizontalCenter: parent.horizontalCenter; y: 28; width: 200; height: 200 }
                SecondaryButton {
                    objectName: "editCrest"
                    anchors { horizontalCenter: parent.horizontalCenter; top: crest.bottom; topMargin: 20 }
                    icon: "palette"
                    text: qsTr("Change crest")
                    onClicked: Script.call("EditAvatarHandler")
                }
                Column {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
                    spacing: 8

                    Row {
                        spacing: 10
                        Caption { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Level"); color: Theme.steel }
                        Figure { id: levelLabel; objectName: "clanLevel"; font.pixelSize: 44 }
                    }
                    ProgressBar { id: expBar; width: parent.width; height: 12 }
                    Caption { id: expLabel; color: Theme.softText }
                }
            }
            Column {
                anchors { left: crestPanel.right; leftMargin: 2 * Theme.gap; right: parent.right; top: parent.top }
                spacing: 18

                Section {
                    width: parent.width
                    title: qsTr("Name")

                    Item {
                        width: parent.width; height: 56
                        Heading { id: nameLabel; objectName: "clanNameLabel"; width: parent.width - 80; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 36 }
                        IconButton { objectName: "renameClan"; anchors.right: parent.right; icon: "pencil"; onClicked: Script.call("EditDisplayNameHandler") }
                    }
                }
                Section {
                    width: parent.width
                    title: qsTr("Motto")

                    Item {
                        width: parent.width; height: 76
                        Paragraph { id: descriptionLabel; width: parent.width - 80; maximumLineCount: 3; elide: Text.ElideRight }
                        IconButton { objectName: "editMotto"; anchors.right: parent.right; icon: "pencil"; onClicked: Script.call("EditDescriptionHandler") }
                    }
                }
                Section {
                    width: parent.width

                    ValueRow { id: membersLabel; icon: "account-multiple"; label: qsTr("Members") }
                    Toggle { id: openToggle; objectName: "clanOpen"; text: checked ? qsTr("Anyone may join") : qsTr("Racers ask to join") }
                }
            }
        }
    }
    Item {
        id: editPanel
        anchors.fill: parent
        visible: false

        Section {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 620
            title: qsTr("New crest")

            AvatarEditor { id: editor; width: parent.width; height: 300 }
        }
        Row {
            anchors { right: parent.right; bottom: parent.bottom }
            spacing: Theme.gap

            SecondaryButton { objectName: "cancelCrest"; icon: "close"; text: qsTr("Cancel"); onClicked: Script.call("CancelAvatarHandler") }
            PrimaryButton { objectName: "saveCrest"; icon: "check"; text: qsTr("Save crest"); onClicked: Script.call("SaveAvatarHandler") }
        }
    }
}
