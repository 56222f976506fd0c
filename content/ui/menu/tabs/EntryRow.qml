import QtQuick
import Kit

// A slanted entry of the home tab: an illustration, a name and a line below it.
Tappable {
    id: root

    Script.type: "BraskButtonScroll"

    property alias picture: art.picture
    property alias text: heading.text
    property alias subtitle: caption.text
    property alias pictureItem: art
    property alias textItem: heading
    property alias subtitleItem: caption
    property alias plate: strip
    readonly property real textX: height + 22

    implicitWidth: 276
    implicitHeight: 68

    Strip {
        id: strip
        anchors.fill: parent
        horizontal: true
        color: Theme.alpha(root.down ? Theme.glassBottom : Theme.raisedTop, 1)
        color2: Theme.glass
        borderColor: root.hovered ? Theme.accent : Theme.line
    }
    Picture { id: art; x: 18; y: 4; width: height; height: root.height - 8 }
    // A long name shrinks a little, then ends in an ellipsis.
    Heading {
        id: heading
        x: root.textX
        y: 9
        width: root.width - x - 22
        minimumPixelSize: Math.round(0.75 * font.pixelSize)
        elide: Text.ElideRight
        font.pixelSize: 23
    }
    Caption { id: caption; x: root.textX; y: 39; width: root.width - x - 16; font.pixelSize: 13 }
}
