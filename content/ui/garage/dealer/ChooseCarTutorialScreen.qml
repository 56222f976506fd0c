import QtQuick
import Kit
import garage

// The tutorial's free car.
Screen {
    Script.type: "ChooseCarTutorialScreen"

    viewCategory: "Showroom"
    viewName: "ChooseCarTutorialScreen"

    Title { x: Theme.margin; y: 16; text: qsTr("Choose your first car") }
    CarFacts {
        id: carFacts

        PrimaryButton { id: startButton; width: parent.width; text: qsTr("Take this one"); soundType: "ClickBuy" }
    }
    CarTileStrip { id: carStrip }
}
