import QtQuick
import Kit

TunePage {
    component Setting: ValueTuneRow { Script.type: "ContainerDifferential" }

    Script.type: "TuneDifferentialScreen"
    viewName: "Tune_Differential"
    title: qsTr("Differential")
    subtitle: qsTr("How firmly the driven wheels are tied together")

    Column {
        id: differentialDataHelpers
        width: parent.width
        spacing: 2

        Setting { valueType: "Stifness" }
        Setting { valueType: "Slip_Torque"; integerValue: true }
        Setting { valueType: "PowerRamp" }
        Setting { valueType: "CostRamp" }
    }
}
