import QtQuick
import Kit
import core
import menu

Page {
    Script.type: "AdOfferScreen"

    readonly property Item timer: renewal.timer

    viewCategory: "Main"; viewName: "AdOffer"
    title: qsTr("Free prizes")
    subtitle: qsTr("Take them in order. They grow with your career")
    header: TimerStrip { id: renewal; label: qsTr("New prizes in") }

    // The steps climb like a stair.
    Repeater {
        id: steps
        model: 4

        AdOfferStep {
            x: index * (width + Theme.gap)
            y: (steps.parent.height + 480) / 2 - height
            width: (steps.parent.width - 3 * Theme.gap) / 4
            height: 345 + 45 * index
        }
    }
}
