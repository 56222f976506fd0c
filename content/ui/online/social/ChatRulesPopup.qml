import QtQuick
import Kit
import online

// The rules of the social area, accepted once before the first visit.
Popup {
    Script.type: "ChatRulesPopup"

    viewName: "ChatRules"
    title: qsTr("Social club rules")
    frameWidth: 680
    cancelText: qsTr("Not now")
    actions: [PrimaryButton { id: actionButton; text: qsTr("I agree"); icon: "check" }]

    Paragraph {
        font.pixelSize: 20
        text: qsTr("Racers from everywhere meet here. Keep it clean so everyone enjoys it:")
    }
    Repeater {
        model: [qsTr("Be respectful: no insults, threats or hate."),
                qsTr("No spam, advertising or links to other sites."),
                qsTr("Never share passwords or personal details."),
                qsTr("Bad words are starred out, and moderators can ban those who break the rules.")]

        Row {
            spacing: 12

            Icon { name: "check-circle"; size: 24; color: Theme.accent }
            Paragraph { width: 540; text: modelData }
        }
    }
}
