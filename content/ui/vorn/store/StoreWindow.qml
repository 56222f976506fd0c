import QtQuick
import Kit
import "../currency"

// The package's store: a tab for each store over the chosen store's items, and the player's
// special offers beside them.
Page {
    Script.type: "StoreWindow"
    objectName: "store"

    property string loadType: "LOAD_ALL_AT_ONCE"

    visible: true
    barHeight: 0
    title: qsTr("Store")
    header: [
        // The player's balances, as the lobby shows them.
        Item {
            width: 460; height: 56
            anchors.verticalCenter: parent.verticalCenter

            CurrencyPanel {
                anchors.fill: undefined
                x: Theme.margin; y: -16
                width: parent.width; height: parent.height
            }
        },
        IconButton {
            objectName: "closeStore"
            icon: "close"
            iconSize: 30
            goesBack: true
            soundType: "ClickCancel"
            onClicked: Script.call("CloseStore")
        }
    ]

    readonly property bool narrow: width < 1180

    ToggleGroup { id: titleGroup }
    ScrollView {
        id: titleScroller
        Script.type: "StoreTitleScroller"

        readonly property int poolCount: 8
        readonly property string direction: "HORISONTAL"

        anchors { left: parent.left; right: offers.left; rightMargin: Theme.margin }
        height: Theme.touchSize + 4
        horizontal: true
        spacing: 4 - Theme.touchSize * Theme.lean
    }
    ScrollView {
        id: contentScroller
        Script.type: "StoreContentScroller"

        readonly property int poolCount: 12

        anchors {
            left: parent.left; right: offers.left; rightMargin: Theme.margin
            top: titleScroller.bottom; topMargin: Theme.gap; bottom: parent.bottom
        }
        spacing: 10
        emptyText: qsTr("Nothing is on sale here yet.")
        emptyIcon: "store"
    }
    LoadArea {
        id: offers
        Script.type: "SpecialOfferFrameLoader"

        readonly property Item root: offerFrames

        // As tall as the banners, so that its waiting sign stands where they will.
        anchors { right: parent.right; top: parent.top }
        width: parent.narrow ? 270 : 320
        height: Math.min(parent.height, Math.max(180, banners.height))

        Column {
            id: banners
            width: parent.width
            spacing: Theme.gap

            Caption { text: qsTr("Special offers"); visible: offerFrames.shown }
            Column {
                id: offerFrames

                readonly property bool shown: {
                    for (let i = 0; i < children.length; ++i) if (children[i].visible) return true
                    return false
                }

                width: parent.width
                spacing: Theme.gap
            }
            Paragraph {
                visible: !offerFrames.shown
                text: qsTr("No special offers right now. Look in again tomorrow.")
                color: Theme.steel
                font.pixelSize: 16
            }
        }
    }
}
