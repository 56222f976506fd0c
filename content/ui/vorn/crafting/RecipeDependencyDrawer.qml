import QtQuick
import Kit

// What a blueprint builds and what it takes, each need beside what the player has of it. It waits
// for the server's answer in their place, or says that it could not be read.
LoadArea {
    Script.type: "RecipeDependencyDrawer"

    property bool resize: false
    property real listHeight: 3 * 64 + 2 * 8  ///< Of the needs: three rows unless set.
    readonly property Item dependencyDrawer: dependencyList

    width: 420

    Column {
        width: parent.width

        Row {
            id: targetContainer
            width: parent.width
            height: 120
            spacing: 16

            Plate {
                width: 120; height: 120
                cut: 12
                color: Theme.raisedTop
                color2: Theme.raisedBottom
                borderColor: Theme.line

                Picture { id: targetIcon; anchors { fill: parent; margins: 12 } }
            }
            Column {
                width: parent.width - 136
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                Caption { text: qsTr("Builds"); color: Theme.accentLight }
                Heading { id: targetTitle; width: parent.width; font.pixelSize: 26; elide: Text.ElideRight }
                Paragraph { id: targetDescription; font.pixelSize: 15; maximumLineCount: 3; elide: Text.ElideRight }
            }
        }
        Column {
            id: dependencyContainer
            width: parent.width
            topPadding: 14  // Inside, so that the drawer's height counts it.
            spacing: 8

            Caption { height: 22; text: qsTr("Needs   ·   you have / it takes") }
            Item {
                id: dependencyList
                Script.type: "ItemDependencyDrawer"

                readonly property Item scroller: slots

                width: parent.width
                height: listHeight

                ScrollView {
                    id: slots
                    Script.type: "ItemDependencyScroller"

                    readonly property int poolCount: 8

                    anchors.fill: parent
                    spacing: 8
                }
            }
        }
    }
}
