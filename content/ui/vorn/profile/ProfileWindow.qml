import QtQuick
import Kit
import "../popups"
import "../currency"

// The signed-in player's profile, in two sections: the account and the avatars.
PackagePopup {
    id: root
    Script.type: "ProfileWindows"

    readonly property var allTabes: [infoTab, avatarTab]
    readonly property Item info: infoSection
    readonly property Item avatar: avatarSection

    title: qsTr("Profile")
    closeOperation: "CloseWindow"
    frameWidth: 860

    TabRow {
        TabButton { id: infoTab; Script.type: "BraskButton, ProfileTab"; property string tabTitle: "INFO"; text: qsTr("Account"); icon: "account"; checkable: true; group: parent }
        TabButton { id: avatarTab; Script.type: "BraskButton, ProfileTab"; property string tabTitle: "AVATAR"; text: qsTr("Avatar"); icon: "face"; checkable: true; group: parent }
    }

    Item {
        width: parent.width
        height: 392

        Item {
            id: infoSection
            Script.type: "AccountInfoForm"

            readonly property Item userNamePanel: namePanel
            readonly property Item editNamePanel: editPanel

            anchors.fill: parent

            Item {
                id: namePanel
                width: parent.width
                height: 64

                Caption { text: qsTr("Racer name") }
                Heading {
                    id: nicknameLabel
                    y: 20
                    width: parent.width - renameButton.width - Theme.gap
                    height: 44
                    font.pixelSize: 32
                    font.capitalization: Font.MixedCase
                }
                IconButton { id: renameButton; anchors { right: parent.right; bottom: parent.bottom } icon: "pencil"; onClicked: infoSection.Script.call("ShowEditName") }
            }
            Item {
                id: editPanel
                width: parent.width
                height: 64
                visible: false

                Input { id: editInput; y: 12; width: parent.width - 2 * (62 + Theme.gap); maximumLength: 20; icon: "account"; placeholder: qsTr("Your new name") }
                IconButton { id: saveNameButton; anchors { right: cancelButton.left; rightMargin: Theme.gap; bottom: parent.bottom } icon: "check"; onClicked: infoSection.Script.call("UpdateNickname") }
                IconButton { id: cancelButton; anchors { right: parent.right; bottom: parent.bottom } icon: "close"; onClicked: infoSection.Script.call("ShowNickname") }
            }
            Column {
                y: 90
                width: parent.width
                spacing: 4

                ValueRow { id: profileIDLabel; icon: "account-card-details"; label: qsTr("Profile id"); textItem.font.pixelSize: 18 }
                ValueRow { id: entityIDLabel; icon: "key"; label: qsTr("Entity id"); textItem.font.pixelSize: 18 }
                ValueRow { id: registrationLabel; icon: "calendar"; label: qsTr("Registered") }
            }
            SecondaryButton {
                anchors { left: parent.left; bottom: parent.bottom }
                width: 240
                text: qsTr("Sign out")
                icon: "logout"
                onClicked: infoSection.Script.call("OnLogout")
            }
        }

        Item {
            id: avatarSection
            Script.type: "AvatarWindow"

            readonly property Item urlUploadForm: urlForm
            readonly property Item avatarSelectForm: selectForm

            anchors.fill: parent
            visible: false

            Item {
                id: selectForm
                Script.type: "AvatarSelector"

                readonly property Item scroller: avatarList

                anchors.fill: parent

                ScrollView {
                    id: avatarList
                    Script.type: "AvatarListScroller"

                    readonly property int poolCount: 24

                    anchors.fill: parent
                    lanes: 5
                    spacing: Theme.gap
                    clip: true
                    emptyText: qsTr("No avatars to choose from yet")
                    emptyIcon: "face"
                }
            }
            Column {
                id: urlForm
                Script.type: "UpdateAvatarUrlForm"

                width: parent.width
                spacing: Theme.gap
                visible: false

                Caption { text: qsTr("Address of your picture") }
                Input { id: urlInput; width: parent.width; icon: "link"; maximumLength: 500; placeholder: "https://" }
                PrimaryButton { text: qsTr("Use picture"); icon: "upload"; onClicked: urlForm.Script.call("UploadUrl") }
            }
        }
    }
}
