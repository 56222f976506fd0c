import QtQuick
import Kit
import core

// One racer's place in a room. It lights up on that racer's turn.
View {
    id: root

    property alias card: cardItem
    property alias indicatorName: indicator.viewName
    property alias turnText: turnBadge.text
    property color tint: Theme.accent
    property bool searching: false
    property string waitingText: qsTr("Waiting for a rival")

    viewCategory: "QuickRaceMp"
    visible: false

    CarCard { id: cardItem; anchors.fill: parent }
    // An empty seat: no rank and a faint outline of a car, while the search goes on.
    Binding { target: cardItem.rankItem; property: "opacity"; value: root.searching ? 0 : 1 }
    Binding { target: cardItem.carItem; property: "opacity"; value: root.searching ? 0.3 : 1 }
    Icon { x: 18; y: 14; size: 32; name: "timer-sand"; color: root.tint; visible: root.searching }
    Heading {
        x: 60
        y: 14
        width: root.width - x - 16
        height: 32
        visible: root.searching
        text: root.waitingText
        color: Theme.softText
        font.pixelSize: 24
    }
    Caption {
        anchors.centerIn: footer
        text: root.searching ? qsTr("Free seat") : qsTr("Ready")
        font.pixelSize: 16
        visible: !indicator.visible
    }
    Item { id: footer; y: root.height - height; width: root.width; height: 58 }
    Item {
        anchors.centerIn: parent
        visible: root.searching

        Clip { id: pulse; seconds: 2.4; loop: true; autoPlay: true; realTime: true }
        Repeater {
            model: 3

            Ring {
                required property int index
                readonly property real phase: (pulse.progress + index / 3) % 1

                anchors.centerIn: parent
                width: 280
                height: 280
                thickness: 5
                color: root.tint
                scale: 0.3 + 0.7 * phase
                opacity: 1 - phase
            }
        }
        Icon { anchors.centerIn: parent; name: "account-search"; size: 56; color: root.tint }
    }
    View {
        id: indicator
        viewCategory: "QuickRaceMp"
        anchors.fill: parent
        visible: false

        Plate {
            anchors.fill: parent
            cut: cardItem.cut
            color: "transparent"
            borderColor: root.tint
        }
        Badge {
            id: turnBadge
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 14 }
            height: 34
            color: root.tint
        }
    }
}
