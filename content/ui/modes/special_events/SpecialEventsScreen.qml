import QtQuick
import Kit
import modes

Page {
    id: root
    Script.type: "SpecialEventsScreen"

    // When the event opens or closes.
    property string countdown
    readonly property Item eventNameText: titleText

    viewCategory: "SpecialEvents"
    viewName: "SpecialEventsMain"
    backdrop.color2: Theme.warning
    header: [
        Strip {
            width: 270

            Icon { x: 22; y: 12; name: "timer-sand"; color: Theme.warning }
            Figure { x: 54; width: parent.width - 72; height: parent.height; text: root.countdown; font.pixelSize: 22 }
        },
        IconButton { id: infoButton; icon: "information-outline" }
    ]

    ScrollView {
        id: scrollRect
        width: parent.width
        height: Math.min(parent.height - 130, 520)
        y: (parent.height - 130 - height) / 2
        horizontal: true
        spacing: Theme.gap
        padding: 6

        Repeater {
            id: holderOpponents
            model: 10

            EventRivalCard { width: scrollRect.height * 0.86; height: scrollRect.height - 16 }
        }
    }
    // The three cars to win, in sight from the first race.
    Row {
        y: parent.height - 124
        spacing: 6

        Caption { height: 52; rightPadding: 10; text: qsTr("At stake in races 8 to 10"); color: Theme.warning }
        Repeater {
            model: holderOpponents.count === 10 ? 3 : 0

            Picture {
                required property int index

                width: 104; height: 52
                picture: holderOpponents.itemAt(7 + index).picture
            }
        }
    }
    Row {
        anchors.bottom: parent.bottom
        spacing: -8

        Readout { label: qsTr("Race"); Figure { id: raceNumberText; height: 32; font.pixelSize: 28 } }
        Readout { label: qsTr("Car points"); Figure { id: pointsText; height: 32; font.pixelSize: 28 } }
    }
    Corner {
        id: raceButtonView

        PerfectLaunchToggle { id: perfectLaunch }
        RaceButton { id: raceButton }
    }
    Corner { id: finishView; Heading { id: finishText; height: 64; font.pixelSize: 24 } }
}
