import QtQuick
import QtQuick3D

// A surface of all four wheels of a car, or of their callipers, drawn at once: the mesh tells each
// vertex its wheel, and the placements where each wheel stands on the car, front left, front
// right, rear left, rear right. A rim also turns by its wheel's spin, which the shader adds: the
// spins change on every frame, and a plain number costs far less to pass on than a matrix.
CarMaterial {
    required property matrix4x4 frontLeft
    required property matrix4x4 frontRight
    required property matrix4x4 rearLeft
    required property matrix4x4 rearRight
    // Degrees about each wheel's axle; positive rolls forwards.
    property real frontLeftSpin: 0
    property real frontRightSpin: 0
    property real rearLeftSpin: 0
    property real rearRightSpin: 0

    vertexShader: "shaders/wheel.vert"
}
