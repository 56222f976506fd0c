import QtQuick
import Kit
import online

AccountForm {
    Script.type: "RegisterForm"

    readonly property Item backButton: leaveButton

    viewName: "RegisterForm"
    title: qsTr("Create account")
    subtitle: qsTr("Make a name for yourself")
    picture: "Tiles/Friends"

    FormField { id: displayNameInput; caption: qsTr("Racer name"); icon: "account"; maximumLength: 20; placeholder: qsTr("What other racers see") }
    FormField { id: mailInput; caption: qsTr("E-mail"); icon: "email"; maximumLength: 254; placeholder: qsTr("you@example.com") }
    FormField { id: passwordInput; caption: qsTr("Password"); icon: "lock"; password: true; placeholder: qsTr("At least 6 characters") }
    FormField { id: repeatPasswordInput; caption: qsTr("Repeat password"); icon: "lock"; password: true; placeholder: qsTr("The same again") }
    PrimaryButton { id: registrationButton; width: parent.width; text: qsTr("Register"); icon: "account-plus" }
}
