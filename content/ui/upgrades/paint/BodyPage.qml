import QtQuick
import Kit
import core

ShelfPage {
    id: page

    readonly property int materialCount: 16

    Script.type: "BodyScreen"
    viewName: "Paint_Body"
    title: qsTr("Body")
    subtitle: qsTr("Tap a finish to try it on")
    actions: BuyButton { id: buyButton }

    Repeater {
        id: helpers
        model: page.materialCount

        CardButton {
            readonly property Item materialImage: swatch
            readonly property Item nameText: name
            readonly property Item ownedObj: tick

            Script.type: "BodyMaterialButton"
            width: 132
            height: 124

            Picture { id: swatch; x: 25; y: 8; width: 82; height: 82 }
            Heading { id: name; x: 6; y: 92; width: 120; font.pixelSize: 16; horizontalAlignment: Text.AlignHCenter }
            Icon { id: tick; x: 106; y: 8; size: 20; name: "check-circle"; color: Theme.good }
        }
    }
    ColorTabs { id: colorButtons; parent: page; first: qsTr("Base"); second: qsTr("Pearl") }
}
