import QtQuick
import Kit
import menu

Page {
    Script.type: "JobsScreen"

    property Component holderTemplate: QuestRow {}

    viewCategory: "Main"; viewName: "Jobs"
    title: qsTr("Quests")
    subtitle: qsTr("Every claim pays Duzir Eridi and rank points")

    Panel {
        id: rankHolder

        Script.type: "PlayerRankHolder"

        width: 330
        height: parent.height - 76

        Shine { anchors.centerIn: myRankImage; width: 270; color: Theme.accent }
        Picture { id: myRankImage; x: 75; y: (parent.height - 170 - height) / 2; width: 180; height: 180 }
        Column {
            x: 22; y: parent.height - 194
            width: parent.width - 44
            spacing: 8

            Heading { id: currentRankText; width: parent.width; font.pixelSize: 34; horizontalAlignment: Text.AlignHCenter }
            ProgressBar { id: rankSlider; width: parent.width; height: 14 }
            Figure { id: valuesText; width: parent.width; color: Theme.softText; font.pixelSize: 20; horizontalAlignment: Text.AlignHCenter }
            Item {
                id: nextRankParent
                width: parent.width
                height: 72

                Divider { y: 2 }
                Picture { id: nextRankImage; y: 14; width: 56; height: 56 }
                Caption { x: 68; y: 18; text: qsTr("Next rank") }
                Heading { id: nextRankText; x: 68; y: 38; width: parent.width - x; font.pixelSize: 22 }
            }
        }
    }
    PrimaryButton {
        id: claimAllButton
        anchors.bottom: parent.bottom
        width: rankHolder.width; height: 64
        text: qsTr("Claim all")
        icon: "check-all"
        soundType: "ClickBuy"
    }
    ScrollView { id: list; anchors { fill: parent; leftMargin: rankHolder.width + 16 } }
}
