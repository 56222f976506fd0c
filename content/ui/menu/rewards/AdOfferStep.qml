import QtQuick
import Kit
import menu

Panel {
    id: root

    Script.type: "AdOfferStep"

    required property int index
    readonly property bool current: getButton.visible && getButton.interactable

    color: current ? Qt.tint(Theme.raisedTop, Theme.alpha(Theme.accent, 0.3)) : Theme.glassTop
    borderColor: current ? Theme.accent : Theme.line
    borderWidth: current ? 2 : 1

    Heading {
        x: 20; y: 14
        text: qsTr("Step %1").arg(root.index + 1)
        color: root.current ? Theme.text : Theme.steel
    }
    Icon {
        x: root.width - 44; y: 18
        visible: getButton.visible && !root.current
        name: "lock"
        color: Theme.steel
    }
    Column {
        id: prizeViews
        x: 20; y: 62
        opacity: claimedObj.visible ? 0.4 : 1
        spacing: 10

        PrizeLine { width: root.width - 36 }
        PrizeLine { width: root.width - 36 }
        PrizeLine { width: root.width - 36 }
    }
    PrimaryButton {
        id: getButton
        x: 20; y: root.height - height - 20
        width: root.width - 40
        text: qsTr("Get")
        soundType: "ClickBuy"
    }
    DoneMark { id: claimedObj; anchors.fill: getButton }
}
