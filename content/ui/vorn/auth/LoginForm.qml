import QtQuick
import Kit
import online

// Signs in by mail and password, or as a guest on this device.
AuthWindow {
    id: root
    Script.type: "LoginForm"

    title: qsTr("Sign in")
    subtitle: qsTr("Welcome back to the street")
    picture: "Tiles/Online"
    leaveButton.visible: false

    FormField { id: mailInput; caption: qsTr("E-mail"); icon: "email"; maximumLength: 254; placeholder: qsTr("you@example.com") }
    FormField { id: passwordInput; caption: qsTr("Password"); icon: "lock"; password: true; placeholder: qsTr("Your password") }
    Item {
        width: parent.width
        height: Theme.buttonHeight

        PrimaryButton { id: signInButton; width: parent.width * 0.55; text: qsTr("Sign in"); icon: "login"; onClicked: root.Script.call("OnLoginWithMail") }
        Button { id: forgotButton; anchors.right: parent.right; width: parent.width * 0.42; text: qsTr("Forgot password?"); onClicked: root.Script.call("OnFogotPassword") }
    }
    Row {
        width: parent.width
        spacing: Theme.gap

        SecondaryButton { id: guestButton; width: (parent.width - parent.spacing) / 2; text: qsTr("Play as guest"); icon: "incognito"; onClicked: root.Script.call("OnLoginWithdeviceID") }
        SecondaryButton { id: registerButton; width: (parent.width - parent.spacing) / 2; text: qsTr("Create account"); icon: "account-plus"; onClicked: root.Script.call("OnRegistration") }
    }
    Item { id: busyMark; visible: false }
}
