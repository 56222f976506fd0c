import QtQuick
import Kit

TunePage {
    id: page

    readonly property int mostGears: 10
    readonly property Item finalDriveText: finalDrive.dataText
    readonly property Item finalDriveSlider: finalDrive.slider

    Script.type: "TuneGearboxScreen"
    viewName: "Tune_Gearbox"
    title: qsTr("Gearbox")
    subtitle: qsTr("Higher ratios pull harder, lower ones run faster")
    footer: Column {
        Caption { text: qsTr("Top speed") }
        Heading { id: maxSpeedText; width: 290; font { pixelSize: 26; capitalization: Font.MixedCase } }
    }

    TuneRow {
        id: finalDrive
        figure: slider.value.toFixed(2)
        slider { value: 4; color: Theme.info }
    }
    Repeater {
        id: containerGears
        model: page.mostGears

        TuneRow {
            required property int index
            readonly property Item gearDescriptionText: dataText

            Script.type: "ContainerGear"
            objectName: `gear${index + 1}`
            figure: slider.value.toFixed(2)
        }
    }
}
