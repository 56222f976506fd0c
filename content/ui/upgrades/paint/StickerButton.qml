import QtQuick
import Kit

// One picture on the shelf of the lights or the neon.
CardButton {
    property alias sticker: art.picture
    property alias label: name.text

    Script.type: "StickerButton"
    width: 132
    height: 124

    Picture { id: art; x: 25; y: 10; width: 82; height: 78 }
    Icon { x: 42; y: 26; visible: !art.picture; size: 48; name: "block-helper"; color: Theme.steel }
    Heading { id: name; x: 6; y: 92; width: 120; font.pixelSize: 16; horizontalAlignment: Text.AlignHCenter }
}
