import QtQuick
import Kit
import online

// Sends the instructions for a new password to the account's mail.
AuthWindow {
    id: root
    Script.type: "RecoveryForm"

    title: qsTr("New password")
    subtitle: qsTr("We mail you the way back in")
    picture: "Tiles/Online"

    FormField { id: emailField; caption: qsTr("E-mail"); icon: "email"; maximumLength: 254; placeholder: qsTr("The address of your account") }
    PrimaryButton { id: sendButton; width: parent.width; text: qsTr("Send instructions"); icon: "send"; onClicked: root.Script.call("SendRecovery") }
    SecondaryButton { width: parent.width; text: qsTr("Back to sign in"); icon: "login"; onClicked: root.Script.call("ReturnToLogin") }

    Connections {
        target: root.leaveButton
        function onClicked() { root.Script.call("ReturnToLogin") }
    }
}
