import QtQuick
import Kit

// A message of the inbox: its title, when it came, and a dot while it still wants something.
CardButton {
    id: root
    Script.type: "NotificationSlot"

    readonly property Item displayName: titleLabel
    readonly property Item dateTitle: dateLabel
    readonly property Item unreadDot: dot
    readonly property Item selectView: marker
    readonly property Item button: root

    width: parent ? parent.width : 380
    height: 76

    Plate {
        id: marker
        anchors.fill: parent
        visible: false
        cut: 14
        color: Theme.alpha(Theme.accent, 0.22)
        color2: Theme.alpha(Theme.accent, 0.04)
        borderColor: Theme.accent
    }
    Icon { x: 14; anchors.verticalCenter: parent.verticalCenter; name: dot.visible ? "email" : "email-open"; size: 30; color: dot.visible ? Theme.accentLight : Theme.steel }
    Heading { id: titleLabel; x: 56; y: 10; width: parent.width - x - 40; font.pixelSize: 21; font.capitalization: Font.MixedCase }
    Caption { id: dateLabel; x: 56; y: 46 }
    Rectangle {
        id: dot
        x: parent.width - 28; anchors.verticalCenter: parent.verticalCenter
        width: 12; height: 12; radius: 6
        color: Theme.accent
    }
}
