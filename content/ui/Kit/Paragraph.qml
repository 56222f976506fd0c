import QtQuick
import Kit

// Running text that wraps at its parent's width unless it is given another.
Text {
    width: parent ? parent.width : 0
    color: Theme.softText
    font.family: Theme.bodyFont
    font.pixelSize: 18
    font.weight: Font.Medium
    lineHeight: 1.15
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
