import QtQuick
import Kit
import core
import menu

// Prizes as they were paid, beside what an ad makes of them.
QuestionPopup {
    id: root

    component Side: Plate {
        property alias heading: caption.text
        property alias lines: column
        property color tint

        width: 310
        height: column.y + column.height + 18
        cut: 14
        color: Theme.alpha(tint, 0.22)
        color2: Theme.alpha(tint, 0.04)
        borderColor: Theme.alpha(tint, 0.7)

        Heading { id: caption; x: 20; y: 12; color: parent.tint; font.pixelSize: 22 }
        Column {
            id: column
            x: 20; y: 50
            spacing: 8

            PrizeLine { width: 280 }
            PrizeLine { width: 280 }
            PrizeLine { width: 280 }
        }
    }

    readonly property Item normalRewards: plain.lines
    readonly property Item doubleRewards: doubled.lines

    title: qsTr("Double your prize")
    frameWidth: 764
    accent: Theme.good
    cancelText: qsTr("No, thanks")
    actionText: qsTr("Watch an ad")
    actionButton { icon: "video"; tint: Theme.warning }

    Row {
        Side { id: plain; heading: qsTr("Yours"); tint: Theme.steel }
        Icon { width: 80; height: plain.height; name: "chevron-double-right"; color: Theme.good; scale: 0.7 }
        Side { id: doubled; heading: qsTr("Doubled"); tint: Theme.good }
    }
}
