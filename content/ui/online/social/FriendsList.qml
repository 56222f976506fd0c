import QtQuick
import Kit
import online

// One list of the friends screen. Script.type names its kind.
Item {
    id: root

    property alias emptyText: list.emptyText
    property alias emptyIcon: list.emptyIcon
    readonly property Item scroller: list

    visible: false

    ScrollView {
        id: list

        Script.type: "FriendsListScroller"

        readonly property int poolCount: 24

        anchors.fill: parent
        spacing: 10
        clip: true
    }
}
