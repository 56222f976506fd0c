import QtQuick
import Kit

// The titles over the film of a car that has just been bought. The scene's shots follow `timeline`.
StateAnimator {
    id: root

    property string carName
    readonly property Clip timeline: clip
    readonly property real bars: Math.min(1, clip.time / 0.4)
    readonly property real titles: Math.max(0, Math.min(1, (clip.time - 2.8) / 0.4))

    Script.type: "TriggerAnimations"
    anchors.fill: parent
    visible: false

    Clip {
        id: clip
        name: "ShowroomAnim"
        seconds: 5.4

        Cue { at: 5.3; onReached: root.Script.call("ShowroomCinematic") }
    }
    Rectangle {
        anchors.fill: parent
        // A flash hides each cut.
        opacity: Math.max(0, ...[0, 1.4, 2.8].map(cut => clip.time < cut ? 0 : 0.7 - (clip.time - cut) * 3))

        Blocker {}
    }
    Rectangle { width: parent.width; height: 64 * root.bars; color: "black" }
    Rectangle { y: parent.height - height; width: parent.width; height: 64 * root.bars; color: "black" }
    Column {
        x: 64 - 120 * (1 - root.titles) ** 2
        y: parent.height - 190
        opacity: root.titles

        Badge { height: 32; text: qsTr("Your new car") }
        Heading { text: root.carName; font.pixelSize: 66; style: Text.Raised; styleColor: Theme.night }
    }
}
