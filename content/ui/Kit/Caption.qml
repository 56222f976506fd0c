import QtQuick
import Kit

// Small spaced capitals that name a value or a section.
Label {
    color: Theme.steel
    font.family: Theme.displayFont
    font.pixelSize: 15
    font.weight: Font.Bold
    font.letterSpacing: 1.2
    font.capitalization: Font.AllUppercase
}
