import QtQuick
import Kit

// A speck of everything that screens draw with. Kept under the loading screen, it has the shaders
// compiled there, and not in the middle of a race.
Repeater {
    // What is scaled or faded takes other shaders.
    model: [{ scale: 1, opacity: 1 }, { scale: 1, opacity: 0.5 }, { scale: 1.5, opacity: 0.5 }]

    Row {
        required property var modelData
        required property int index

        y: 40 * index
        transformOrigin: Item.TopLeft
        scale: modelData.scale
        opacity: modelData.opacity

        Rectangle { width: 8; height: 8 }
        Rectangle { width: 8; height: 8; radius: 4 }
        Picture { width: 8; height: 8; picture: "Effects/Glow" }
        Label { text: "0" }
        Label { text: "0"; style: Text.Outline }
        Label { text: "0"; style: Text.Raised }
    }
}
