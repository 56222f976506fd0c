import QtQuick
import Kit

// How many the player holds of something, on a strip. Binds as a ui::Text.
Strip {
    property alias label: caption.text
    property alias picture: art.picture
    property alias text: figure.text
    property alias textFormat: figure.textFormat

    implicitWidth: row.width + 44

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 10

        Picture { id: art; y: 4; width: 40; height: 40 }
        Caption { id: caption; visible: text !== ""; height: Theme.touchSize }
        Figure { id: figure; height: Theme.touchSize; font.pixelSize: 26 }
    }
}
