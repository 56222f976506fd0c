import QtQuick
import Kit

// A tab of a TabRow that stands for a section named by text.
TabButton {
    Script.type: "BraskButton, TextTab"
}
