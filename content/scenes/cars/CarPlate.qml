import QtQuick
import QtQuick3D

// A number plate that faces +z.
Model {
    property Texture face

    source: "#Rectangle"
    scale: Qt.vector3d(0.0044, 0.0011, 1)
    materials: PrincipledMaterial {
        lighting: PrincipledMaterial.NoLighting
        baseColor: "#C8CACC"
        baseColorMap: face
    }
}
