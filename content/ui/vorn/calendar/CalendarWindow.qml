import QtQuick
import Kit
import vorn.popups
import vorn.widgets

// The player's reward calendars: a tab for each, and the days of the chosen one, today's lit.
PackagePopup {
    id: root
    Script.type: "CalendarWindow"

    readonly property Item displayName: nameLabel
    readonly property Item description: descriptionLabel
    readonly property Item icon: iconImage
    readonly property Item collectBtn: collectButton
    readonly property Item purchaseBtn: purchaseButton
    readonly property Item positionScroller: days
    readonly property Item titleScroller: titles
    readonly property Item titleGroup: titleToggles
    readonly property Item positionGroup: dayToggles

    title: qsTr("Daily rewards")
    closeOperation: "CloseWindow"
    frameWidth: Math.min(1120, width - 2 * Theme.margin)
    spacing: 14

    ToggleGroup { id: titleToggles }
    ToggleGroup { id: dayToggles }

    // The calendars' place: it waits for them, says that none is running, or that they could not
    // be loaded.
    LoadArea {
        id: calendars
        width: parent.width
        height: Math.max(280, calendarParts.height)

        EmptyState {
            visible: calendars.loadState === "empty"
            icon: "calendar-remove"
            text: qsTr("No reward calendars are running right now.")
        }
        Column {
            id: calendarParts
            width: parent.width
            spacing: root.spacing
            visible: calendars.loadState !== "empty"

            ScrollView {
                id: titles
                Script.type: "CalendarTitleScroller"

                readonly property int poolCount: 6
                readonly property string direction: "HORISONTAL"

                width: parent.width
                height: 84
                horizontal: true
                spacing: 10
                clip: true
            }
            Item {
                width: parent.width
                height: 96
                visible: nameLabel.text !== ""

                Item {
                    id: iconFrame
                    width: iconImage.visible ? 96 : 0
                    height: 96

                    Plate { anchors.fill: parent; cut: 12; color: Theme.raisedTop; color2: Theme.raisedBottom; borderColor: Theme.line; visible: iconImage.visible }
                    Picture { id: iconImage; anchors { fill: parent; margins: 12 } }
                }
                Column {
                    anchors { left: iconFrame.right; leftMargin: iconFrame.width > 0 ? 20 : 0; right: actions.left; rightMargin: 20; verticalCenter: parent.verticalCenter }
                    spacing: 6

                    Heading { id: nameLabel; objectName: "calendarName"; width: parent.width; font.pixelSize: 28 }
                    Paragraph { id: descriptionLabel; width: parent.width; color: Theme.softText; maximumLineCount: 2; elide: Text.ElideRight }
                }
                Item {
                    id: actions
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: 240
                    height: 60

                    PrimaryButton {
                        id: collectButton
                        objectName: "collectDay"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        width: 220
                        icon: "gift"
                        text: qsTr("Collect")
                        tint: Theme.good
                        onClicked: root.Script.call("OnCollectClick")
                    }
                    PurchaseButton {
                        id: purchaseButton
                        objectName: "buyCalendar"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        width: 220
                    }
                }
            }
            ScrollView {
                id: days
                Script.type: "CalendarScroller"

                // Enough for a month, so that the grid never recycles its days.
                readonly property int poolCount: 35

                width: parent.width
                // A week takes one line of days; a longer calendar scrolls.
                height: Math.max(160, Math.min(contentHeight, 330, root.height - 390))
                lanes: 7
                spacing: 10
                clip: true
                emptyIcon: "calendar-blank"
                emptyText: qsTr("This calendar has no days.")
            }
        }
    }
}
