import QtQuick
import Kit

// What the next upgrade of an owned part brings and what it takes, for a window about the part.
Column {
    Script.type: "ItemUpgradeDrawer"

    property color customDataTitleColor: Theme.steel
    property color customDataValueColor: Theme.text
    property bool resize: true
    property real resizeBottomOfset: 0
    readonly property var transformsToCalculateHeight: [upgradeTitle, upgradeData, dependencyContainer]
    readonly property Item dependencyDrawer: dependencyList

    width: 420
    spacing: 0

    Heading { id: upgradeTitle; width: parent.width; height: 40; font.pixelSize: 24; color: Theme.accentLight }
    Paragraph { id: upgradeData; font.pixelSize: 17; lineHeight: 1.3 }
    Column {
        id: dependencyContainer
        width: parent.width
        height: 34 + dependencyList.height
        topPadding: 10

        Caption { height: 24; text: qsTr("Takes   ·   you have / it takes") }
        Item {
            id: dependencyList
            Script.type: "ItemDependencyDrawer"

            readonly property Item scroller: slots

            width: parent.width
            height: 3 * 64 + 2 * 8

            ScrollView {
                id: slots
                Script.type: "ItemDependencyScroller"

                readonly property int poolCount: 6

                anchors.fill: parent
                spacing: 8
            }
        }
    }
}
