import QtQuick
import Holeshot

// A car that the game can paint, posed as in the catalogue. Nothing in it moves, so it is drawn
// once and kept as a picture.
Item {
    id: root

    property alias carName: car.carName

    NumberAnimation on opacity { from: 0; to: 1; duration: 300 }

    PhotoSet {
        // Drawn larger than it is shown, which smooths its edges.
        readonly property real pixelsPerUnit: Math.min(1.5 * Display.scale, 2)

        width: Math.ceil(root.width * pixelsPerUnit)
        height: Math.ceil(root.height * pixelsPerUnit)
        scale: 1 / pixelsPerUnit
        transformOrigin: Item.TopLeft
        subject: car

        CarBody { id: car; Script.type: "CarDesignRenderer" }
    }
}
