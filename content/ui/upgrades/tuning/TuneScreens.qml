import QtQuick
import Kit
import "../customisation"

// The choice of what to tune, and the three tuning screens.
Item {
    readonly property real coveredRight: Math.max(gearbox.coveredRight, suspension.coveredRight, differential.coveredRight)

    readonly property bool showing: categories.visible || gearbox.visible || suspension.visible || differential.visible

    component Category: CardButton {
        id: card

        property string type
        property string art
        property string title
        property string purpose
        readonly property Item unlockButton: unlock
        readonly property Item infoButton: info

        Script.type: "TuneCategoryButton"
        width: 400
        height: 156

        Picture { x: 12; y: 14; width: 128; height: 128; picture: card.art }
        Heading { x: 152; y: 14; width: 186; text: card.title }
        Label { x: 152; y: 52; width: 236; text: card.purpose; color: Theme.softText; font.pixelSize: 15 }
        InfoButton { id: info; objectName: "infoButton"; x: parent.width - width }
        PrimaryButton { id: unlock; x: 152; y: 92; height: Theme.touchSize; text: qsTr("Unlock"); icon: "lock" }
        Row {
            x: 152
            y: 102
            visible: !unlock.visible

            Heading { text: qsTr("Tune"); color: Theme.accentLight; font.pixelSize: 22 }
            Icon { name: "chevron-right"; size: 26; color: Theme.accentLight }
        }
    }

    anchors.fill: parent

    BoothScreen {
        id: categories
        Script.type: "TuneSelectCategory"
        viewCategory: "Tune"
        viewName: "Select_Tune_Category"
        title: qsTr("Tuning")
        subtitle: qsTr("Find the last tenths")

        Row {
            id: tuneCategoryButtons
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: Theme.margin }
            spacing: 16

            Category { objectName: "gearboxCard"; type: "Gearbox"; art: "Tune/Gearbox"; title: qsTr("Gearbox"); purpose: qsTr("Ratios and final drive") }
            Category { objectName: "suspensionCard"; type: "Suspension"; art: "Tune/Suspension"; title: qsTr("Suspension"); purpose: qsTr("Stance, springs and dampers") }
            Category { objectName: "differentialCard"; type: "Drivetrain"; art: "Tune/Differential"; title: qsTr("Differential"); purpose: qsTr("Traction off the line") }
        }
    }
    GearboxPage { id: gearbox }
    SuspensionPage { id: suspension }
    DifferentialPage { id: differential }
}
