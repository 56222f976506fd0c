import QtQuick
import Kit

// What an empty list shows in its place.
Column {
    property alias icon: glyph.name
    property alias text: message.text

    anchors.centerIn: parent
    width: parent ? Math.min(420, parent.width - 2 * Theme.gap) : 0
    spacing: 8

    Icon {
        id: glyph
        anchors.horizontalCenter: parent.horizontalCenter
        name: "inbox"
        size: 56
        color: Theme.alpha(Theme.steel, 0.6)
    }
    Paragraph { id: message; color: Theme.steel; horizontalAlignment: Text.AlignHCenter }
}
