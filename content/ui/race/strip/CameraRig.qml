import QtQuick
import QtQuick3D
import Holeshot
import World

// The race's cameras, from the intro to the finish line.
Node {
    id: root
    Script.type: "RaceCameraAndLength"

    property Item brain
    property Clip cinematic
    property var finishTransforms
    property Node finishLineTransform
    property bool city: false
    property bool falseStart: false
    // How far the car has leapt away from the chase camera (m).
    property real surge: 0

    property alias gameplayVc2: gameplayVc2
    readonly property Node car: gameplayVc.follow
    // How much taller than a saloon it is (m); the cameras make room for that.
    readonly property real bulk: car ? Math.max(0, car.height - 1.4) : 0
    readonly property var finalCameras: [trackside, atTheLine]

    Node { id: grid; y: 0.7; z: -4.5 }

    // Until the intro begins, its first frame.
    VirtualCamera {
        visible: !root.cinematic.playing && root.cinematic.time === 0
        priority: 40
        position: opening.startOffset
        fieldOfView: opening.fieldOfView
        lookAt: grid
    }

    Shot {
        id: opening
        timeline: root.cinematic
        from: 0; to: 1.9
        startOffset: "-1.4,0.7,4.6"
        endOffset: "0.9,0.55,3.6"
        fieldOfView: 40
        lookAt: grid
    }

    Shot {
        timeline: root.cinematic
        from: 1.9; to: 3.5
        follow: root.car
        startOffset: "3.7,0.55,3.9"
        endOffset: "4.2,0.7,1.6"
        fieldOfView: 42 + 24 * root.bulk
        lookAt: root.car
        lookOffset: Qt.vector3d(0, 0.45 + 0.5 * root.bulk, 0.3)
        roll: -3
    }

    Shot {
        timeline: root.cinematic
        from: 3.5; to: 5
        follow: root.car
        startOffset: "2.8,0.6,-4.9"
        endOffset: "0.9,1.1,-6"
        fieldOfView: 48 + 20 * root.bulk
        lookAt: root.car
        lookOffset: "-1.2,0.6,1.5"
    }

    VirtualCamera {
        id: gameplayVc
        priority: 10
        blendSeconds: 0.9
        fieldOfView: 46
        followOffset: "-2.6,1.55,-8.6"
        lookOffset: "-2.6,0.55,4"
        amplitudeGain: 0.1
    }

    // Stays behind and watches a car that jumps the lights.
    VirtualCamera {
        visible: root.falseStart
        priority: 15
        position: "0,1.55,-11"
        fieldOfView: 40
        lookAt: root.car
        lookOffset: "-1.5,0.8,2"
    }

    VirtualCamera {
        id: gameplayVc2
        visible: false
        priority: 10
        blendSeconds: 1.2
        followOffset: Qt.vector3d(-1.35, 1.55 + root.bulk, -6.1 - 2 * root.bulk - root.surge)
        lookOffset: Qt.vector3d(-1.6, 0.25 + 0.6 * root.bulk, 5)
        damping: 0.33
        amplitudeGain: 0.2
        frequencyGain: 1.6
    }

    VirtualCamera {
        id: trackside
        visible: false
        priority: 20
        position: Qt.vector3d(6.6, 0.7, root.finishLineTransform.z + 3)
        fieldOfView: 36
        lookOffset: "0,0.7,0"
    }

    VirtualCamera {
        id: atTheLine
        visible: false
        priority: 30
        position: Qt.vector3d(6.9, 1.35, root.finishLineTransform.z + 6.2)
        fieldOfView: 44
        lookAt: root.finishLineTransform
        lookOffset: "1.2,0.95,-0.3"
        roll: 2
    }
}
