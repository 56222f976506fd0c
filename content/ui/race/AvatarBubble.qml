import QtQuick
import Kit

// A character's portrait beside what they say. Binds as an AvatarInteraction.
Item {
    id: root
    Script.type: "AvatarInteraction"

    property alias viewName: bubble.viewName
    property alias avatar: avatarImage.picture
    property alias speaker: speakerText.text
    property alias text: dialogText.text
    property bool isPlayer: false
    readonly property bool shown: bubble.visible

    implicitWidth: 560
    implicitHeight: 132

    View {
        id: bubble
        anchors.fill: parent
        visible: false
        viewCategory: "Custom"
        showPreset: "Scale/SimpleSlow"

        Plate {
            anchors.fill: parent
            cut: 16
            color: "#FF1B2338"
            color2: "#FF0E131F"
            borderColor: Theme.brightLine
            glowColor: "#70000000"
            glowSize: 24
        }

        Picture { id: avatarImage; x: 4; y: root.height - height - 4; width: 150; height: 150 }
        Caption { id: speakerText; x: 164; y: 14; color: Theme.accentLight }

        Paragraph {
            id: dialogText
            x: 164
            y: speakerText.text ? 36 : 14
            width: root.width - x - 22
            height: root.height - y - 14
            verticalAlignment: Text.AlignVCenter
            color: Theme.text
            font.pixelSize: 20
            fontSizeMode: Text.VerticalFit
            minimumPixelSize: 14
            lineHeight: 1.05
        }

        Plate {
            id: fillImage
            y: root.height - height
            width: root.width - 16
            height: 4
            fill: 0
            color: Theme.accent
        }
    }
}
