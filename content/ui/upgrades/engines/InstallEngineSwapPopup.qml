import QtQuick
import Kit
import "../shop"

Popup {
    Script.type: "InstallEngineSwapPopup"

    property alias engineImage: showcase.image

    viewName: "InstallEngineSwapPopup"
    title: qsTr("Install engine")
    frameWidth: 680
    cancelText: qsTr("Cancel")
    actions: PrimaryButton { id: actionButton; text: qsTr("Install"); soundType: "ClickInstall" }

    Row {
        spacing: 28

        Showcase { id: showcase }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: 388
            spacing: Theme.gap

            Paragraph {
                id: questionText
                text: qsTr("Fit this engine to your car for one engine ticket? The engine that comes out stays ready in the upgrade shop.")
            }
            ValueRow { id: ticketsText; icon: "ticket"; label: qsTr("Your engine tickets") }
        }
    }
}
