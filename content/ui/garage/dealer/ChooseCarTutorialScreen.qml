import QtQuick
import Kit
import garage
import race

// The tutorial's free car.
Screen {
    Script.type: "ChooseCarTutorialScreen"

    // It outlasts this screen, so it is the scene's.
    property Item hintBoughtCar

    viewCategory: "Showroom"
    viewName: "ChooseCarTutorialScreen"

    Plate { width: parent.width; height: Theme.topBarHeight; color: Theme.alpha(Theme.night, 0.92) }
    Title { x: Theme.margin; y: 9; text: qsTr("Choose your first car") }
    CarFacts {
        id: carFacts

        PrimaryButton { id: startButton; width: parent.width; text: qsTr("Take this one"); soundType: "ClickBuy" }
    }
    CarTileStrip { id: carStrip; anchors.leftMargin: hintBuyCar.width + Theme.margin }
    AvatarBubble {
        id: hintBuyCar
        x: Theme.margin
        y: parent.height - height - 20
        viewName: "BuyCar"
        avatar: "CarDealer"
        speaker: qsTr("Dealer")
        text: qsTr("Nice driving! But that car was a loan. Pick one of your own: it is on the house.")
    }
}
