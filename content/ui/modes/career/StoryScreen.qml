import QtQuick
import Kit

Screen {
    id: root
    Script.type: "StoryScreen, TextWriterCustom"

    property real timePerCharacter: 0.016
    property int chapter: 0
    property int currentText: 0
    property int textCount: 0

    viewCategory: "Career"
    viewName: "StoryScreen"
    z: Theme.barLayer + 1

    Backdrop {}
    Picture { id: backdropImage; anchors.fill: parent; fit: Picture.Cover; color: "#596078" }
    // A tap completes the text that is being written.
    PointerArea { anchors.fill: parent; onClicked: Script.call("StopWriter") }

    Caption { x: 72; y: 30; text: qsTr("Chapter %1").arg(root.chapter + 1); color: Theme.accentLight; font.pixelSize: 18 }
    Title { id: titleText; x: 40; y: 50 }
    SecondaryButton {
        id: skipButton
        x: root.width - width - 40; y: 36
        text: qsTr("Skip")
        icon: "skip-next"
        goesBack: true
    }

    Picture { id: image; x: dialog.x + 24; y: dialog.y - height; width: Math.min(root.height * 0.5, 440); height: width }
    Plate {
        id: dialog
        x: (root.width - width) / 2
        y: root.height - height - 32
        width: Math.min(root.width - 80, 1320)
        height: 216
        cut: 22
        color: "#F5182034"
        color2: "#F50C101B"
        borderColor: Theme.brightLine

        Badge { id: speakerText; x: image.width + 48; y: -22; height: 44 }
        Paragraph { id: storyText; x: 40; y: 40; width: parent.width - 300; color: Theme.text; font.pixelSize: 23 }
        Row {
            x: nextButton.x + (nextButton.width - width) / 2
            y: nextButton.y - 26
            spacing: 3

            Repeater {
                model: root.textCount

                Plate {
                    required property int index

                    width: 22; height: 6; slant: 3
                    color: index <= root.currentText ? Theme.accent : Theme.brightLine
                }
            }
        }
        PrimaryButton {
            id: nextButton
            anchors { right: parent.right; bottom: parent.bottom; margins: 28 }
            text: qsTr("Next")
        }
    }
}
