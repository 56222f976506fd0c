import QtQuick
import Kit
import "../ui/upgrades/customisation"
import "../ui/upgrades/paint"
import "../ui/upgrades/tuning"

// The customisation garage: tuning and paint for the equipped car.
CarBooth {
    Script.type: "MultipleGarageManager"
    coveredRight: Math.max(tuning.coveredRight, paint.coveredRight)
    workshop: tuning.showing

    TuneScreens { id: tuning }
    PaintScreens { id: paint }
    PrimaryButton {
        id: testDriveButton
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
        visible: false
        text: qsTr("Test drive")
        icon: "flag-checkered"
    }
    UnlockTunePopup {}
    UnlockDesignPopup {}
}
