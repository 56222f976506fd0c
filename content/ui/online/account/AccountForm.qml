import QtQuick
import Kit

// What an account is good for on the left; its children, the form, on the right.
Screen {
    id: root

    default property alias content: form.data
    property alias title: titleItem.text
    property alias subtitle: titleItem.subtitle
    property alias picture: art.picture
    property alias leaveButton: leaveItem
    property alias backdrop: backdropItem

    viewCategory: "Main"
    z: Theme.popupLayer + 5

    Backdrop { id: backdropItem }
    BackButton { id: leaveItem; x: 16; y: 8 }
    Panel {
        id: card
        anchors.centerIn: parent
        width: 1080
        height: 580

        Picture { id: art; x: 1; y: 1; width: 520; height: 390; fit: Picture.Cover; cut: card.cut }
        Column {
            x: 36; y: 414
            spacing: 16

            Repeater {
                model: [
                    ["cloud-check", qsTr("Keep your garage safe in the cloud")],
                    ["cellphone", qsTr("Carry on from any device")],
                    ["trophy", qsTr("Count your wins on the leaderboards")]
                ]

                Row {
                    spacing: 16

                    Icon { size: 34; name: modelData[0]; color: Theme.accentLight }
                    Label { height: 34; text: modelData[1]; font.pixelSize: 20 }
                }
            }
        }
        Title { id: titleItem; x: form.x; y: 26 }
        Column {
            id: form
            x: 568; y: 134
            width: card.width - x - 48
            spacing: 38
        }
    }
}
