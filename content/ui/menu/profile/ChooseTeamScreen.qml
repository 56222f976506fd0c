import QtQuick
import Kit
import menu

Screen {
    id: root

    Script.type: "ChooseTeamScreen"

    property color teamColor: Theme.accent
    property int selection: 0
    readonly property var characterImages: [firstImage, secondImage]

    viewCategory: "Main"; viewName: "ChooseTeamScreen"
    z: 20

    Backdrop { color2: root.teamColor }
    Title { x: Theme.margin; y: Theme.margin; text: qsTr("Choose your team") }
    Amount { id: balanceText; x: root.width - width - 32; y: 30; premium: true; size: 30 }
    Item { id: writer; Script.type: "TextWriterCustom" }
    Item {
        anchors.centerIn: parent
        width: 1232
        height: 540

        Shine { anchors.centerIn: stage; width: 640; color: root.teamColor; opacity: 0.7 }
        Item {
            id: stage
            x: 620
            width: 520; height: 520

            View {
                anchors.fill: parent
                viewCategory: "Custom"; viewName: "Image1"
                showPreset: "Slide/Right"
                visible: false

                Picture { id: firstImage; anchors.fill: parent }
            }
            View {
                anchors.fill: parent
                viewCategory: "Custom"; viewName: "Image2"
                showPreset: "Slide/Right"
                visible: false

                Picture { id: secondImage; anchors.fill: parent }
            }
            Plate { x: -20; y: parent.height; width: parent.width + 40; height: 6; slant: 2; color: root.teamColor }
        }
        Item {
            x: 100; y: 40
            width: 490

            Picture { id: logoImage; width: 96; height: 96 }
            Heading { id: teamNameText; y: 100; width: parent.width; height: 64; font.pixelSize: 56 }
            Paragraph { id: teamDescriptionText; y: 174; font.pixelSize: 20 }
            Strip {
                y: 322
                width: parent.width; height: 56
                edgeColor: root.teamColor
                edgeWidth: 6

                Icon { x: 28; y: 16; name: "star"; color: root.teamColor }
                Heading { id: perkText; x: 62; width: parent.width - 80; height: parent.height; font.pixelSize: 22 }
            }
            PrimaryButton {
                id: joinButton
                y: 404
                width: 320; height: 68
                soundType: "None"
                tint: currentTeamObj.visible ? "#3A4666" : Theme.accent
                goesBack: currentTeamObj.visible

                Row {
                    id: joinOfferObj
                    anchors.centerIn: parent
                    spacing: 22

                    Heading { text: qsTr("Join"); height: priceText.height }
                    Amount { id: priceText; premium: true; size: 28; color: Theme.text }
                }
                DoneMark { id: currentTeamObj; anchors.fill: parent; text: qsTr("Stay in this team") }
            }
            PrimaryButton { id: freeJoinButton; anchors.fill: joinButton; text: qsTr("Join for free") }
        }
        IconButton { id: leftArrowButton; y: 220; width: 76; height: 80; icon: "chevron-left"; iconSize: 44 }
        IconButton { id: rightArrowButton; x: parent.width - width; y: 220; width: 76; height: 80; icon: "chevron-right"; iconSize: 44 }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
        spacing: 6

        Repeater {
            model: 7

            Plate {
                required property int index

                width: 44; height: 8
                slant: 3
                color: index === root.selection ? root.teamColor : Theme.brightLine
            }
        }
    }
}
