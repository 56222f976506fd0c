import QtQuick
import Kit
import "../shop"

Popup {
    id: root

    Script.type: "HireMechanicPopup"

    readonly property Item questionText: titleText
    readonly property var mechanicSprites: ["Mechanics/0", "Mechanics/1", "Mechanics/2"]
    property alias mechanicImage: showcase.image

    viewName: "HireMechanicPopup"
    frameWidth: 720
    cancelText: qsTr("Cancel")
    actions: PrimaryButton { id: actionButton; text: qsTr("Hire"); soundType: "None" }

    Row {
        spacing: 28

        Showcase { id: showcase; height: 200; margin: 1 }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: 428
            spacing: 14

            Paragraph {
                text: qsTr("He keeps 5% of your budget as his fee and spends the rest, cheapest stages first. What he cannot spend stays yours.")
                font.pixelSize: 17
            }
            Input {
                id: budgetInputField
                width: parent.width
                icon: "wallet"
                placeholder: qsTr("Enter your budget")
                validator: RegularExpressionValidator { regularExpression: /[0-9,.]{0,12}/ }
                onAccepted: actionButton.click()
            }
            Label { id: minimumBudgetText; width: parent.width }
        }
    }
}
