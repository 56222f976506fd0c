import QtQuick
import Kit
import menu

HubTab {
    Script.type: "MainGarageScreen"

    viewName: "Main_Garage"

    ModeTile {
        id: upgradeButton
        cell: Qt.rect(0, 0, 1, 2)
        picture: "Tiles/Upgrade"
        text: qsTr("Upgrade"); subtitle: qsTr("Parts, boost and nitro")
    }
    ModeTile {
        id: showroomButton
        cell: Qt.rect(1, 0, 1, 1)
        picture: "Tiles/Showroom"
        text: qsTr("Showroom"); subtitle: qsTr("Buy your next car")
    }
    ModeTile {
        id: changeCarButton
        cell: Qt.rect(2, 0, 1, 1)
        picture: "Tiles/ChangeCar"
        text: qsTr("My cars"); subtitle: qsTr("Switch or sell")
    }
    ModeTile {
        id: paintButton
        cell: Qt.rect(3, 0, 1, 1)
        picture: "Tiles/Paint"
        text: qsTr("Paint"); subtitle: qsTr("Colours, neon and plates")
    }
    ModeTile {
        id: tuneButton
        cell: Qt.rect(1, 1, 1, 1)
        picture: "Tiles/Tune"
        text: qsTr("Tune"); subtitle: qsTr("Gears and suspension")
    }
    ModeTile {
        id: dynoButton
        cell: Qt.rect(2, 1, 1, 1)
        picture: "Tiles/Dyno"
        text: qsTr("Dyno"); subtitle: qsTr("Measure power and torque")
    }
    ModeTile {
        id: buildYourCarButton
        cell: Qt.rect(3, 1, 1, 1)
        picture: "Tiles/BuildCar"
        text: qsTr("Build your car"); subtitle: qsTr("From the chassis up")

        Badge { x: 14; y: 14; height: 28; color: Theme.info; text: qsTr("Soon") }
    }
}
