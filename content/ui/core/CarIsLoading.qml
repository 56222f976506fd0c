import QtQuick
import Kit

Screen {
    Script.type: "CarIsLoading"

    viewCategory: "Shared"
    viewName: "Car_Is_Loading"

    Strip {
        anchors.centerIn: parent
        width: carLoadingText.width + 112
        height: 64

        Spinner { x: 28; y: 16; width: 32; height: 32 }
        Heading { id: carLoadingText; x: 76; height: parent.height; font.pixelSize: 24 }
    }
}
