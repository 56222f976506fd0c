import QtQuick
import Kit

// One queue of the matchmaking list; its button starts a search there.
Item {
    Script.type: "MatchmakingQueue"

    width: parent ? parent.width : 696
    height: 88

    Plate {
        anchors.fill: parent
        cut: 14
        color: Theme.raisedTop
        color2: Theme.raisedBottom
        borderColor: Theme.line
    }
    Icon {
        id: modeIcon
        anchors { left: parent.left; leftMargin: 22; verticalCenter: parent.verticalCenter }
        name: teamLabel.text === "Team" ? "account-multiple" : "sword"
        size: 40
        color: Theme.accent
    }
    Heading {
        id: nameLabel
        anchors { left: modeIcon.right; leftMargin: 18; right: players.left; rightMargin: 12; top: parent.top; topMargin: 12 }
        font.pixelSize: 26
        font.capitalization: Font.MixedCase
    }
    Caption {
        id: teamLabel
        anchors { left: nameLabel.left; top: nameLabel.bottom; topMargin: 2 }
    }
    Row {
        id: players
        anchors { right: findButton.left; rightMargin: 22; verticalCenter: parent.verticalCenter }
        spacing: 6

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "account"; size: 26; color: Theme.steel }
        Figure { id: countLabel; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 30 }
    }
    PrimaryButton {
        id: findButton
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        width: 150; height: 58
        icon: "magnify"
        text: qsTr("Find")
        onClicked: Script.call("StartMatchmaking")
    }
}
