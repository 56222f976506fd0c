import QtQuick
import Kit

// One line of body text; cut short with an ellipsis when given too little width.
Text {
    color: Theme.text
    font.family: Theme.bodyFont
    font.pixelSize: 18
    font.weight: Font.Medium
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
