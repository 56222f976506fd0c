import QtQuick
import Kit

// A banner that slides in from the right edge, stays a while and leaves. Its children ride on the
// strip. Binds as a CustomMotionTitle.
Item {
    id: root

    Script.type: "CustomMotionTitle"

    default property alias content: strip.data
    property color accent: Theme.accent

    implicitWidth: 440
    implicitHeight: 88
    visible: false

    StateAnimator {
        id: animator
        speed: parameters["Anim Speed"] ?? 1

        Clip { id: entrance; name: "In"; seconds: 0.45 }
        Clip { id: exit; name: "Out"; seconds: 0.3; next: "Finished" }
        Clip { name: "Finished"; seconds: 0 }
    }
    Strip {
        id: strip

        readonly property real shown: animator.current === entrance
                                      ? entrance.ease(entrance.progress, 0, 1) : 1 - exit.progress

        x: (1 - shown) * root.width
        width: root.width
        height: root.height
        opacity: shown
        visible: shown > 0
        horizontal: true
        color: Qt.tint(Theme.glass, Theme.alpha(root.accent, 0.55))
        edgeColor: root.accent
        edgeWidth: 7
    }
}
