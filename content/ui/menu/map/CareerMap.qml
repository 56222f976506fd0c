import QtQuick
import Kit
import modes

// The city from above, with a pin for each rival team. Drag to move it; pinch or scroll to zoom.
Item {
    id: root

    Script.type: "MapCameraController"

    readonly property Item myCamera: sheet
    readonly property vector2d mapSize: Qt.vector2d(240, 150)
    readonly property real minCamSize: 32
    readonly property real maxCamSize: 66
    // Where each team's pin stands, as shares of the picture.
    readonly property var pinPlaces: [
        [0.17, 0.74], [0.14, 0.45], [0.25, 0.22], [0.37, 0.47], [0.42, 0.76],
        [0.60, 0.68], [0.57, 0.38], [0.68, 0.18], [0.84, 0.33], [0.84, 0.66]
    ].map(([x, y]) => Qt.point(x, y))

    anchors.fill: parent
    visible: false

    Picture {
        id: sheet

        property point centre
        property real magnification: 7.2

        x: (root.width - width) / 2 - centre.x * magnification
        y: (root.height - height) / 2 - centre.y * magnification
        width: 2400
        height: 1500
        scale: magnification * root.mapSize.x / width
        picture: "Map/Career"

        Repeater {
            model: root.pinPlaces.length

            MapPin {
                required property int index

                objectName: `pin${index}`
                x: root.pinPlaces[index].x * sheet.width - width / 2
                y: root.pinPlaces[index].y * sheet.height - height
                team: index
            }
        }
    }
}
