import QtQuick
import Kit

// The row of one suspension or differential value.
TuneRow {
    property string valueType: "Camber"
    property bool integerValue: false

    objectName: valueType
    slider.stepSize: integerValue ? 1 : 0.01
}
