import QtQuick
import QtQuick3D

// A texture for a CustomMaterial. Use it in place of TextureInput, with which Qt 6.4 writes to a
// destroyed material when the texture goes after it.
TextureInput {
    Component.onDestruction: texture = null
}
