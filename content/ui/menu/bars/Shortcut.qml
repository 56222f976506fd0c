import QtQuick
import Kit

// A read-out of the top bar that opens the panel where its value is put right.
SecondaryButton {
    property alias shake: shakeClip
    property alias pulse: pulseClip

    height: Theme.touchSize
    padding: 18
    iconSize: 22
    iconItem.color: shakeClip.playing ? Theme.warning : Theme.steel
    iconItem.scale: 1 + 0.3 * Math.sin(10 * Math.PI * shakeClip.progress) * (1 - shakeClip.progress)
    plate.color: down ? Theme.raisedTop : Theme.glassTop
    plate.color2: Theme.glassBottom
    plate.borderColor: shakeClip.playing ? Theme.warning : hovered ? Theme.steel : Theme.line

    Clip { id: shakeClip; seconds: 2; loop: true; realTime: true; onStopped: rewind() }
    Feedback { id: pulseClip; target: iconItem; punch: 0; shake: 14 }
}
