import QtQuick
import Kit
import modes

Page {
    Script.type: "PinkSlipFirstScreen"

    viewCategory: "PinkSlip"
    viewName: "PinkSlipFirstScreen"
    title: qsTr("Winner takes the keys")

    Picture { width: parent.width; height: parent.height - 184; cut: 14; fit: Picture.Cover; picture: "Tiles/PinkSlip" }
    ChoiceRow { id: distanceButtons; y: parent.height - 172; width: parent.width; height: 92; labels: Lengths.names }
    View {
        viewCategory: "PinkSlip"
        viewName: "PinkSlipBuyLicense"
        anchors.bottom: parent.bottom
        width: 520
        height: 64
        visible: false

        Icon { y: 16; size: 32; name: "alert"; color: Theme.warning }
        Label { x: 44; height: parent.height; text: qsTr("This car has no licence for pink-slip races.") }
    }
    PrimaryButton { id: continueButton; anchors { right: parent.right; bottom: parent.bottom } text: qsTr("Continue") }
}
