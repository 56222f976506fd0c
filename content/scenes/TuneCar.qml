import QtQuick
import Kit
import "../ui/upgrades/customisation"
import "../ui/upgrades/tuning"

// Tuning alone, for developers: holeshot --scene TuneCar
CarBooth {
    Script.type: "TuneManager"
    coveredRight: tuning.coveredRight
    workshop: true

    TuneScreens { id: tuning }
    UnlockTunePopup {}
}
