import QtQuick
import Kit

// The title of a panel or card.
Figure {
    font.pixelSize: 28
    font.capitalization: Font.AllUppercase
}
