import QtQuick
import Kit
import core

// What both stages show over their car: the notice of a new model and the way out of the preview.
Item {
    property alias closePreviewButton: closeItem

    anchors.fill: parent

    CarIsLoading {
        anchors { topMargin: parent.height - 380; rightMargin: 350 }
        scale: 0.6
    }
    BackButton { id: closeItem; x: 16; y: 8; visible: false }
}
