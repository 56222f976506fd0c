import QtQuick
import Kit

// Plays one of its child Clips at a time, by name. Bind looks to each clip's `progress`.
Item {
    id: root

    // The clip that starts whenever the animator is switched on.
    property string initial
    property real speed: 1
    // Values that code hands to the animation, by name.
    property var parameters: ({})
    // While false the current clip stands still.
    property bool running: true
    property Clip current: null
    readonly property string currentName: current ? current.name : ""

    function play(name: string) {
        const clip = Array.from(children).find(child => child.name === name)
        if (!clip) {
            console.warn(`The animator has no clip "${name}"`)
            return
        }
        if (current)
            current.stop()
        current = clip
        clip.play()
    }

    function setParameter(name: string, value: real) {
        parameters = Object.assign({}, parameters, { [name]: value })
    }

    function restart() {
        if (visible && initial)
            play(initial)
    }

    onVisibleChanged: restart()
    Component.onCompleted: {
        for (const clip of Array.from(children).filter(child => child instanceof Clip)) {
            clip.speed = Qt.binding(() => root.running ? root.speed : 0)
            clip.finished.connect(() => {
                if (clip.next && root.current === clip && !clip.playing)
                    root.play(clip.next)
            })
        }
        restart()
    }
}
