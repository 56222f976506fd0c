import QtQuick
import Kit
import core
import menu

Page {
    Script.type: "SettingsScreen"

    viewCategory: "Main"; viewName: "Settings"
    z: 10
    title: qsTr("Make it yours")
    header: SecondaryButton { id: rateButton; height: Theme.touchSize; text: qsTr("Rate the game"); icon: "star" }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 16

        Section {
            width: parent.width
            title: qsTr("Graphics")

            GroupButtons {
                id: qulityButtons
                labels: [qsTr("Very low"), qsTr("Low"), qsTr("Medium"), qsTr("High")]
                tabWidth: Math.floor((parent.width + 18) / 4)
                speedSelected: 0.5
            }
        }
        Section {
            width: parent.width
            title: qsTr("Language")

            ScrollView {
                id: languageScrollRect
                width: parent.width
                height: Theme.touchSize
                horizontal: true
                spacing: -6

                Repeater {
                    id: languageButtons
                    model: ["Română", "English", "Français", "Español", "Deutsch", "Italiano",
                            "Português", "Русский", "Türkçe"]

                    ChoiceButton {
                        Script.type: "LanguageButton"

                        required property string modelData

                        width: Math.floor((languageScrollRect.width + 48) / 9)
                        text: modelData
                    }
                }
            }
        }
        Grid {
            id: settingsToggles

            readonly property real rowWidth: (parent.width - spacing) / 2

            columns: 2
            spacing: 16

            SettingRow {
                width: parent.rowWidth
                type: "Muisc"; icon: "music-note"
                text: qsTr("Music"); hint: qsTr("In the menus and on the strip")
            }
            SettingRow {
                width: parent.rowWidth
                type: "Sfx"; icon: "volume-high"
                text: qsTr("Sound effects"); hint: qsTr("Buttons, prizes and gear changes")
            }
            SettingRow {
                width: parent.rowWidth
                type: "Fps"; icon: "battery-charging"
                text: qsTr("30 FPS"); hint: qsTr("Saves power; off runs at 60")
            }
            SettingRow {
                width: parent.rowWidth
                type: "Units"; icon: "ruler"
                changeColor: false
                text: qsTr("Units"); hint: qsTr("Speeds, weights and distances")
                wordWhenOn: qsTr("Metric"); wordWhenOff: qsTr("Imperial")
            }
        }
    }
}
