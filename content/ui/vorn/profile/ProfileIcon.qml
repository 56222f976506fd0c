import QtQuick
import Kit

// The signed-in player's corner of the lobby: avatar, name, level and experience. A press opens
// the account window.
Item {
    Script.type: "ProfileIcon"

    readonly property Item accountButton: card

    anchors.fill: parent

    Tappable {
        id: card
        x: Theme.margin
        y: 16
        width: 380
        height: 92

        Plate {
            anchors.fill: parent
            cut: 14
            color: card.down ? Theme.glassBottom : Theme.glassTop
            color2: Theme.glassBottom
            borderColor: card.hovered ? Theme.steel : Theme.line
        }
        Item {
            id: avatar
            Script.type: "AvatarDrawer"

            readonly property Item avatarImage: picture

            x: 12; y: 12
            width: 68; height: 68

            Plate { anchors.fill: parent; cut: 10; color: Theme.raisedTop; color2: Theme.raisedBottom; borderColor: Theme.brightLine }
            Picture { id: picture; anchors { fill: parent; margins: 4 } }
        }
        Heading {
            id: nickNameLabel
            x: 96; y: 10
            width: card.width - x - levelBadge.width - 24
            height: 34
            font.pixelSize: 26
            font.capitalization: Font.MixedCase
        }
        Plate {
            id: levelBadge
            x: card.width - width - 14; y: 12
            width: 64; height: 34
            slant: 7
            color: Theme.accent
            color2: Theme.accentLight

            Figure {
                id: levelLabel
                anchors.centerIn: parent
                width: parent.width - 16
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 24
            }
        }
        ProgressBar {
            id: expSlider
            x: 96; y: 54
            width: card.width - x - 16
            height: 10
        }
        Caption {
            id: expLabel
            x: 96; y: 68
            width: expSlider.width
            horizontalAlignment: Text.AlignRight
            color: Theme.softText
        }
        Caption {
            x: 96; y: 68
            text: qsTr("Experience")
        }
    }
}
