import QtQuick
import Kit

// A named value of a car. Binds as a CarInfoHolerGarage.
ValueRow {
    Script.type: "CarInfoHolerGarage"

    readonly property Item infoNameText: labelItem
    readonly property Item infoValueText: textItem
}
