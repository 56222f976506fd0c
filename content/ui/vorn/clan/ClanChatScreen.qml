import QtQuick
import Kit
import "../chat"

// The clan's own chat room. Binds as a ClanChat.
ClanPage {
    Script.type: "ClanChat"

    readonly property Item chatView: chat

    visible: false
    title: qsTr("Clan chat")
    subtitle: qsTr("Only your clan reads this")

    ChatPanel { id: chat; anchors.fill: parent }
}
