import QtQuick
import Kit
import core
import garage
import menu

// The top bar of the hub and of the owned-car scene.
TopBar {
    id: root

    Script.type: "MainTopBar"

    // The owned-car scene has no settings screen, and always offers the way back.
    property bool inHub: true

    readonly property Item garageSpotText: parkingLotsButton
    readonly property Item carDamageText: carDamageButton
    readonly property QtObject garageSpotTweener: parkingLotsButton.shake
    readonly property QtObject repairCarTweener: carDamageButton.shake
    readonly property QtObject garageSpotTextFeel: parkingLotsButton.pulse

    backButton.parent: backView
    carInfoHolder.parent: middleView
    carInfoHolder.width: middle.width

    rightItems: TabRow {
        rightPadding: spacing

        Shortcut { id: refillButton; width: 132; FuelGauge { id: refillHolder } }
        Shortcut { id: carDamageButton; icon: "wrench" }
        Shortcut { id: parkingLotsButton; icon: "parking" }
        Strip {
            width: Math.max(84, perfectLaunchText.width + 36)
            color: Theme.well
            color2: Theme.well

            Amount {
                id: perfectLaunchText
                anchors.centerIn: parent
                size: 24
                picture: "Prizes/PerfectLaunch"
                color: Theme.text

                Feedback { id: perfectLauncTextFeel }
            }
            TooltipArea { content: qsTr("Perfect launch tickets") }
        }
    }
    cornerItems: IconButton { id: settingsButton; visible: root.inHub; icon: "settings" }

    Item {
        width: 76
        height: Theme.touchSize

        View {
            anchors.fill: parent
            viewCategory: "TopBarSubViews"; viewName: "Top_Bar_Logo"
            showPreset: "None"
            visible: root.inHub

            Picture { anchors { fill: parent; margins: -2 } picture: "LogoMark" }
        }
        View {
            id: backView
            anchors.fill: parent
            viewCategory: "TopBarSubViews"; viewName: "Top_Bar_Back"
            showPreset: "None"
            visible: !root.inHub
        }
    }
    Item {
        id: middle
        width: Math.min(420, root.width - 920)
        height: Theme.touchSize

        View {
            id: middleView
            anchors.fill: parent
            viewCategory: "TopBarSubViews"; viewName: "Middle"
        }
        View {
            anchors.fill: parent
            viewCategory: "TopBarSubViews"; viewName: "ScreenTitle"
            visible: false

            Heading { id: textMiddle; anchors.fill: parent; font.pixelSize: 30 }
        }
    }
}
