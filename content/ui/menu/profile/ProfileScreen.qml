import QtQuick
import Kit
import menu
import online

Page {
    id: root

    Script.type: "ProfileScreen"

    property color teamColor: Theme.accent

    viewCategory: "Main"; viewName: "Profile"
    title: qsTr("Profile")
    backdrop.color2: teamColor

    Panel {
        id: teamCard
        width: Math.round(0.48 * parent.width)
        height: parent.height
        color2: Qt.tint(Theme.glassBottom, Theme.alpha(root.teamColor, 0.3))

        Picture {
            id: characterImage
            x: parent.width - width - 8; y: parent.height - height - 96
            width: Math.min(parent.width - 16, parent.height - 140)
            height: width
        }
        Caption { x: 24; y: 20; text: qsTr("Your team"); color: root.teamColor }
        Heading { id: teamNameBigText; x: 24; y: 42; font.pixelSize: 46; lineHeight: 0.85 }
        Plate {
            x: 1; y: parent.height - 96
            width: parent.width - 2; height: 95
            color: Theme.well

            Rectangle { width: parent.width; height: 2; color: root.teamColor }
            Heading { id: teamNameText; x: 24; y: 18; font.pixelSize: 24 }
            Label { id: teamPerkText; x: 24; y: 52; width: changeTeamButton.x - 28; color: Theme.softText; font.pixelSize: 16 }
            SecondaryButton {
                id: changeTeamButton
                x: parent.width - width - 20; y: 21
                padding: 24
                text: qsTr("Change team")
                icon: "swap-horizontal"
            }
        }
    }
    Column {
        x: teamCard.width + 16
        width: parent.width - x
        spacing: 16

        Section {
            id: nameSection
            width: parent.width
            title: qsTr("Racer name")

            Input { id: nameInputField; width: parent.width; icon: "pencil"; maximumLength: 20; placeholder: qsTr("Your name") }
        }
        Panel {
            id: rankPanel

            Script.type: "PlayerRankHolder"

            width: parent.width
            height: teamCard.height - nameSection.height - accountSection.height - 32

            Picture { id: myRankImage; x: 18; anchors.verticalCenter: parent.verticalCenter; width: 140; height: 140 }
            Item {
                x: 176; y: parent.height / 2 - 46
                width: parent.width - x - 24

                Caption { text: qsTr("Rank") }
                Heading { id: currentRankText; y: 20; width: parent.width - 130; font.pixelSize: 36 }
                Figure { id: valuesText; anchors.right: parent.right; y: 34; color: Theme.softText; font.pixelSize: 22 }
                ProgressBar { id: rankSlider; y: 74; width: parent.width; height: 14 }
            }
        }
        Section {
            id: accountSection
            width: parent.width
            title: qsTr("Account")

            Item {
                width: parent.width
                height: Theme.touchSize

                Caption { height: parent.height; text: qsTr("Profile ID") }
                Label { id: profileIDText; x: 110; width: parent.width - 190; height: parent.height }
                IconButton { id: copyToClipboardButton; anchors.right: parent.right; icon: "content-copy"; iconSize: 22 }
            }
            Row {
                spacing: Theme.gap

                Caption { width: 98; height: Theme.buttonHeight; visible: loginButton.visible; text: qsTr("Sign in") }
                MailLoginButton { visible: loginButton.visible }
                LoginButton { id: loginButton }
                SecondaryButton { id: logOutButton; text: qsTr("Sign out"); icon: "logout" }
                SecondaryButton { id: deleteAccountButton; text: qsTr("Delete account"); icon: "delete"; textColor: Theme.bad }
            }
        }
    }
}
