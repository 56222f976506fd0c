import QtQuick
import Kit

TunePage {
    component Setting: ValueTuneRow { Script.type: "ContainerSuspnesion" }

    Script.type: "TuneSuspensionScreen"
    viewName: "Tune_Suspension"
    title: qsTr("Suspension")
    subtitle: qsTr("Springs and dampers need the last suspension stage")
    footer: IconButton { id: infoButton; icon: "information-outline" }

    Column {
        id: suspensionDataHelpers
        width: parent.width
        spacing: 2

        Setting { valueType: "Camber" }
        Setting { valueType: "Toe_Angle" }
        Setting { valueType: "Caster" }
        Setting { valueType: "Rim_Offset" }
        Setting { valueType: "AntiSquat" }
        Setting { valueType: "Length" }
        // The forces take their ranges from the car.
        Setting { valueType: "Spring_Force"; integerValue: true }
        Setting { valueType: "Bump_Force"; integerValue: true }
        Setting { valueType: "Rebound_Force"; integerValue: true }
    }
}
