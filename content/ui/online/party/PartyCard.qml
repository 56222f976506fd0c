import QtQuick
import Kit

// The middle of a party view: what it is about, a field for the party id and the buttons.
Panel {
    id: root

    default property alias actions: buttonRow.data
    property alias icon: glyph.name
    property alias heading: headingItem.text
    property alias text: paragraph.text
    property alias input: field

    anchors.centerIn: parent
    width: Math.min(parent.width, 760)
    height: column.height + 64

    Column {
        id: column
        x: 40; y: 32
        width: parent.width - 80
        spacing: 18

        Row {
            spacing: 16

            Icon { id: glyph; size: 48; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
            Heading { id: headingItem; font.pixelSize: 34; anchors.verticalCenter: parent.verticalCenter }
        }
        Paragraph { id: paragraph; width: parent.width; color: Theme.softText }
        Input {
            id: field
            width: parent.width
            height: 64
            icon: "link-variant"
            maximumLength: 24
            font.pixelSize: 26
        }
        Row {
            id: buttonRow
            anchors.right: parent.right
            spacing: Theme.gap
        }
    }
}
