import QtQuick
import Kit

// The one line with which the game answers a refused or finished action.
Screen {
    Script.type: "InGameNotification"

    viewCategory: "Shared"
    viewName: "In_Game_Notification"
    showPreset: "Slide/Top"
    z: Theme.toastLayer

    Strip {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.topBarHeight + 20
        width: notificationText.contentWidth + 108
        height: Math.max(60, notificationText.height + 26)
        color: "#FA26304A"
        color2: "#FA161D2E"
        borderColor: Theme.brightLine
        edgeColor: Theme.accent
        edgeWidth: 7
        glowColor: "#80000000"
        glowSize: 22

        Icon {
            x: 30
            anchors.verticalCenter: parent.verticalCenter
            name: "information"
            size: 28
            color: Theme.accentLight
        }
        Paragraph {
            id: notificationText
            x: 70
            anchors.verticalCenter: parent.verticalCenter
            width: 720
            color: Theme.text
            font.pixelSize: 20
            lineHeight: 1
        }
    }
}
