import QtQuick
import Kit
import vorn.popups

// A clan's card over the windows, with the button that joins it or asks to. Binds as a
// ClanInfoForm.
PackagePopup {
    id: popup

    Script.type: "ClanInfoForm"

    readonly property Item displayName: popup.titleText
    readonly property Item members: membersLabel
    readonly property Item level: levelLabel
    readonly property Item description: descriptionLabel
    readonly property Item requestButton: requestItem
    readonly property Item joinButton: joinItem
    readonly property Item avatar: crest

    closeOperation: "Close"
    frameWidth: 680
    actions: [
        PrimaryButton { id: joinItem; objectName: "joinClan"; width: 220; icon: "login"; text: qsTr("Join"); onClicked: Script.call("JoinHandler") },
        PrimaryButton { id: requestItem; objectName: "askToJoin"; width: 220; icon: "email-outline"; text: qsTr("Ask to join"); onClicked: Script.call("SendJoinRequest") }
    ]

    Item {
        width: parent.width
        height: 150

        ClanAvatar { id: crest; width: 150; height: 150 }
        Column {
            anchors { left: crest.right; leftMargin: 24; right: parent.right; top: parent.top }
            spacing: 6

            ValueRow { id: membersLabel; icon: "account-multiple"; label: qsTr("Members") }
            ValueRow { id: levelLabel; icon: "star"; label: qsTr("Level") }
            Paragraph { id: descriptionLabel; width: parent.width; maximumLineCount: 3; elide: Text.ElideRight }
        }
    }
}
