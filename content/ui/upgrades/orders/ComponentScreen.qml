import QtQuick
import Kit
import "../shop"

ComponentQuestion {
    Script.type: "ComponentScreen"

    property alias componentImage: showcase.image

    Showcase { id: showcase; width: parent.width }
    Paragraph {
        id: noteTextObj
        text: qsTr("The order belongs to the engine that is fitted now.")
        color: Theme.steel
        font.pixelSize: 16
    }
}
