import QtQuick
import Kit

// A big condensed number or name; shrinks when given too little width.
Label {
    font.family: Theme.displayFont
    font.pixelSize: 36
    font.weight: Font.Bold
    font.italic: true
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 12
}
