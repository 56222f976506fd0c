import QtQuick
import Kit

// A caption over one or more figures, on a slanted strip.
Strip {
    default property alias content: row.data
    property alias label: caption.text

    width: Math.max(row.width, caption.width) + 64
    height: 64

    Caption { id: caption; x: 32; y: 6; font.pixelSize: 13 }
    Row { id: row; x: 28; y: 25; spacing: 18 }
}
