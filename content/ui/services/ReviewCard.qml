import QtQuick
import Kit

// Asks for one to five stars.
Popup {
    id: card

    Script.type: "ReviewPrompt"
    property int stars: 0

    viewCategory: "Custom"
    viewName: "Review"
    title: qsTr("Enjoying Holeshot?")
    frameWidth: 560

    Paragraph { horizontalAlignment: Text.AlignHCenter; text: qsTr("Tap a star to rate the game.") }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            model: 5

            Button {
                required property int index

                objectName: "Star" + (index + 1)
                width: 76; height: 76
                icon: index < card.stars ? "star" : "star-outline"
                iconSize: 60
                textColor: index < card.stars ? Theme.warning : Theme.steel
                onClicked: card.stars = index + 1
            }
        }
    }
    actions: PrimaryButton { id: sendButton; interactable: card.stars > 0; text: qsTr("Rate") }
}
