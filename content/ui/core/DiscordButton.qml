import QtQuick
import Kit

// Opens the invitation to the players' chat server and counts for its quest.
PrimaryButton {
    Script.type: "BraskLinkButton"

    property bool discord: true

    text: qsTr("Join Discord")
    icon: "forum"
    tint: "#5865F2"
}
