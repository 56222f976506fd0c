import QtQuick
import Kit
import modes

// One opponent of a special event. Binds as a HolderChampionsSinglePlayer.
RivalCard {
    id: root
    Script.type: "HolderChampionsSinglePlayer"

    required property int index
    readonly property bool isPrize: index >= 7
    readonly property alias picture: carImage.picture

    accent: isPrize ? Theme.warning : Theme.accent

    Picture {
        anchors.centerIn: carImage
        width: root.width - 8
        height: width
        visible: root.isPrize
        opacity: 0.4
        color: Theme.warning
        picture: "Effects/Rays"
    }
    Figure { x: 18; y: 8; text: root.index + 1; color: root.isNext ? Theme.text : Theme.steel; font.pixelSize: 52 }
    Badge { x: root.width - width - 14; y: 20; height: 30; visible: root.isPrize; color: Theme.warning; text: qsTr("Win this car") }
    Picture { id: carImage; anchors { fill: parent; margins: 10; topMargin: 70; bottomMargin: 80 } }
    Caption { x: 20; y: root.height - 72; text: root.isNext ? qsTr("Next rival") : qsTr("Rival"); font.pixelSize: 13 }
    Heading { id: racerNameText; x: 20; y: root.height - 56; width: root.width - 40; font.pixelSize: 32 }
}
