import QtQuick
import Kit

// Two curves over one grid. Code addresses them by `firstName` and `secondName`.
ChartCanvas {
    implicitWidth: 480
    implicitHeight: 260
    firstColor: Theme.info
    secondColor: Theme.accent
    gridColor: Theme.line
    textColor: Theme.steel
    font { family: Theme.displayFont; pixelSize: 14; weight: Font.Bold }
}
