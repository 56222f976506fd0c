import QtQuick
import Kit

// A count on the top right corner of its parent, shown while it is above 0. Set `Script.type` to
// the kind of badge.
Item {
    readonly property Item count: back

    x: parent ? parent.width - 20 : 0
    y: -height / 2 + 2
    z: 2
    width: back.width
    height: back.height

    Badge {
        id: back
        height: 26
        color: Theme.bad
        visible: false
        text: "0"
    }
}
