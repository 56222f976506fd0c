import QtQuick
import Kit
import "../hud"

// The reward page, whose rows arrive and count up one after another.
Item {
    id: root

    // One for each RaceRewardsType, in its order: the screen will not load with another number.
    readonly property var rows: [raceRow, startRow, shiftRow, teamRow, totalRow]
    property alias adRow: adRow

    RaceView {
        viewName: "Reward"

        Title { text: qsTr("Rewards") }

        Column {
            y: 64

            RewardRow { id: raceRow; width: root.width; icon: "flag-checkered"; text: qsTr("Race") }
            RewardRow { id: startRow; width: root.width; icon: "rocket"; text: qsTr("Perfect start"); delay: 0.2 }
            RewardRow { id: shiftRow; width: root.width; icon: "chevron-double-up"; text: qsTr("Perfect shifts"); delay: 0.4 }
            RewardRow { id: teamRow; width: root.width; icon: "account-multiple"; text: qsTr("Team bonus"); delay: 0.6 }
        }
    }

    RaceView {
        viewName: "RewardTotal"
        y: 338

        SumRow { id: totalRow; width: root.width; text: qsTr("Total"); tint: Theme.accent; delay: 0.85 }
    }

    RaceView {
        viewName: "RewardAds"
        y: 434

        SumRow { id: adRow; width: root.width; icon: "video"; tint: Theme.warning; delay: 1.1; haveFeel: true }
    }
}
