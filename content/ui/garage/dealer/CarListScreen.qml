import QtQuick
import Kit
import core
import garage

// The cars of one category, around the one on the stage.
Screen {
    Script.type: "ShowroomCarsPresentation"

    viewCategory: "Showroom"
    viewName: "Showroom_Cars_Presentation"

    CarFacts {
        id: carFacts

        Grid {
            columns: 2
            rowSpacing: 8

            CarAction { id: previewButton; icon: "eye"; text: qsTr("Preview") }
            CarAction { id: moreInfoButton; icon: "format-list-bulleted"; text: qsTr("More info") }
            CarAction { id: testDriveButton; icon: "steering"; text: qsTr("Test drive") }
            CarAction { id: startEngineButton; icon: "engine"; text: qsTr("Start engine") }
        }
        BuyButton { id: buyButton; width: parent.width }
        Paragraph {
            id: noBuyText
            topPadding: 4
            color: Theme.warning
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
        }
    }
    CarTileStrip { id: carStrip }
}
