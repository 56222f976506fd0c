import QtQuick
import QtQuick3D

// A map, a stage or a prop that the forge has built and lit (src/forge/art/scenery).
Node {
    property Atmosphere atmosphere: Atmosphere {}
    property string place: atmosphere.place
    property color tint: "white"

    component Layer: SceneryLayer {
        place: parent.place
        atmosphere: parent.atmosphere
        tint: parent.tint
    }

    // A greater bias counts as farther away: the ground is drawn after what hides it, and marks and
    // reflections before the shadows and smoke of the cars.
    Layer { kind: "solid" }
    Layer { kind: "cutout"; depthBias: 60 }
    Layer { kind: "ground"; depthBias: 100 }
    Layer { kind: "overlay"; depthBias: 120 }
    Layer { kind: "reflection"; depthBias: 90 }
    Layer { kind: "glow"; depthBias: 50 }
}
