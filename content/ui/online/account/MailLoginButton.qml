import QtQuick
import Kit

SecondaryButton {
    Script.type: "MailLoginButton"

    text: qsTr("E-mail")
    icon: "email"
}
