import QtQuick
import Kit
import online

// Creates a mail account, and leads back to the sign-in form.
AuthWindow {
    id: root
    Script.type: "RegistrationForm"

    title: qsTr("Create account")
    subtitle: qsTr("Make a name for yourself")
    picture: "Tiles/Friends"

    FormField { id: displayNameInput; caption: qsTr("Racer name"); icon: "account"; maximumLength: 20; placeholder: qsTr("What other racers see") }
    FormField { id: mailInput; caption: qsTr("E-mail"); icon: "email"; maximumLength: 254; placeholder: qsTr("you@example.com") }
    FormField { id: passwordInput; caption: qsTr("Password"); icon: "lock"; password: true; placeholder: qsTr("At least 6 characters") }
    FormField { id: passwordRepeatInput; caption: qsTr("Repeat password"); icon: "lock"; password: true; placeholder: qsTr("The same again") }
    PrimaryButton { id: registerButton; width: parent.width; text: qsTr("Register"); icon: "account-plus"; onClicked: root.Script.call("OnRegister") }

    Connections {
        target: root.leaveButton
        function onClicked() { root.Script.call("ShowLogin") }
    }
}
