import QtQuick
import Kit
import online

AccountForm {
    Script.type: "MailLoginForm"

    readonly property Item playWithoutLoginButton: leaveButton

    viewName: "LoginForm"
    title: qsTr("Sign in")
    subtitle: qsTr("Welcome back to the street")
    picture: "Tiles/Online"

    FormField { id: mailInput; caption: qsTr("E-mail"); icon: "email"; maximumLength: 254; placeholder: qsTr("you@example.com") }
    FormField { id: passwordInput; caption: qsTr("Password"); icon: "lock"; password: true; placeholder: qsTr("Your password") }
    PrimaryButton { id: loginWithMailButtonClicked; width: parent.width; text: qsTr("Sign in"); icon: "login" }
    Column {
        width: parent.width
        spacing: 14

        Divider { width: parent.width }
        Label { width: parent.width; height: 50; horizontalAlignment: Text.AlignHCenter; text: qsTr("No account yet?"); color: Theme.softText }
        SecondaryButton { id: registerWithMailButtonClicked; width: parent.width; text: qsTr("Create account"); icon: "account-plus" }
    }
}
