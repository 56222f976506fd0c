import QtQuick
import Kit
import online

Popup {
    Script.type: "ConnectPopup"

    viewName: "ConnectPopup"
    title: qsTr("Sign in")
    actions: [MailLoginButton {}, LoginButton { id: actionButton }]

    Row {
        spacing: 24

        Picture { width: 128; height: 128; picture: "Items/Friends" }
        Paragraph {
            anchors.verticalCenter: parent.verticalCenter
            width: 400
            font.pixelSize: 20
            text: qsTr("You need an account to meet other racers. It also keeps a copy of your garage in the cloud.")
        }
    }
}
