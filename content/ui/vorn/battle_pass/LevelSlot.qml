import QtQuick
import Kit

// One level of a battle pass: the premium reward above, the level and its experience between, the
// free reward below. The countdown covers the level that the daily limit opens next.
Item {
    id: root
    Script.type: "BattlePassLevelSlot"

    property real expandWidthPerReward: 92
    property real disabledAlpha: 0.3
    property color defaultLineColor: "#26C8D6FF"
    property color extraLineColor: Theme.alpha(Theme.warning, 0.45)

    width: 200
    height: parent ? parent.height : 344

    Plate {
        id: extraLevelFrame
        anchors.fill: parent
        cut: 12
        color: Theme.alpha(Theme.warning, 0.08)
        color2: "transparent"
        borderColor: Theme.alpha(Theme.warning, 0.7)
        visible: false
    }
    Item {
        id: premuimGroup
        x: 6; width: parent.width - 12
        height: 150

        Plate { anchors.fill: parent; cut: 12; color: Theme.alpha(Theme.coins, 0.12); color2: Theme.glassBottom; borderColor: Theme.alpha(Theme.coins, 0.35) }
        Caption { x: 10; y: 6; text: qsTr("Premium"); color: Theme.coins }
        PassRewardRow { id: premiumRewardDrawer; y: 24; width: parent.width }
        PrimaryButton {
            id: collectPremiumButton
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
            width: parent.width - 16; height: Theme.touchSize
            text: qsTr("Claim"); icon: "gift"; tint: Theme.good
            visible: false
            onClicked: root.Script.call("GrantPremiumReward")
        }
    }
    Item {
        id: marker
        y: 154; width: parent.width
        height: 32

        Plate { id: sliderBackground; x: 0; width: parent.width; anchors.verticalCenter: parent.verticalCenter; height: 10; slant: 3 }
        ProgressBar { id: expSlider; width: parent.width; anchors.verticalCenter: parent.verticalCenter; height: 10; color: Theme.info }
        Badge {
            id: levelLabel
            anchors.centerIn: parent
            height: 32
            color: Theme.raisedTop
            borderColor: Theme.brightLine
            textItem.font.pixelSize: 22
        }
        Figure {
            id: expToNextLevel
            anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
            font.pixelSize: 17
            color: Theme.info
            style: Text.Outline
            styleColor: Theme.night
            visible: false
        }
    }
    Item {
        id: defaultGroup
        x: 6; y: 190; width: parent.width - 12
        height: 150

        Panel { anchors.fill: parent; cut: 12 }
        Caption { x: 10; y: 6; text: qsTr("Free") }
        PassRewardRow { id: defaultRewardDrawer; y: 24; width: parent.width }
        PrimaryButton {
            id: collectDefaultButton
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
            width: parent.width - 16; height: Theme.touchSize
            text: qsTr("Claim"); icon: "gift"; tint: Theme.good
            visible: false
            onClicked: root.Script.call("GrantDefaultReward")
        }
    }
    Rectangle {
        id: timeLocker
        anchors { left: defaultGroup.left; right: defaultGroup.right; verticalCenter: defaultGroup.verticalCenter }
        height: 64
        color: Theme.alpha(Theme.night, 0.85)
        visible: false

        Column {
            anchors.centerIn: parent
            Caption { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Opens soon"); color: Theme.info }
            Figure { id: timeLablel; anchors.horizontalCenter: parent.horizontalCenter; width: root.width - 12; horizontalAlignment: Text.AlignHCenter; font.pixelSize: 18; color: Theme.text }
        }
    }
}
