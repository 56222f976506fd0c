import QtQuick
import QtQuick3D

// A surface of all four wheels of a car, or of their callipers, drawn at once: the mesh tells each
// vertex its wheel, and the placements where each wheel stands on the car, front left, front
// right, rear left, rear right.
CarMaterial {
    required property list<matrix4x4> placements
    property matrix4x4 frontLeft: placements[0]
    property matrix4x4 frontRight: placements[1]
    property matrix4x4 rearLeft: placements[2]
    property matrix4x4 rearRight: placements[3]

    vertexShader: "shaders/wheel.vert"
}
