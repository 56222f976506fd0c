import QtQuick
import Kit

// An input under its caption.
Input {
    property alias caption: captionItem.text

    width: parent.width

    Caption { id: captionItem; y: -24 }
}
