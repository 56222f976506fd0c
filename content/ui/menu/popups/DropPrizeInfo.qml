import QtQuick
import Kit
import menu

PicturePopup {
    Script.type: "DropPrizeInfo"

    viewName: "DropInfoPopup"
    frameWidth: 920
    accent: Theme.info
    questionText.font.pixelSize: 17
    cancelText: qsTr("OK")
}
