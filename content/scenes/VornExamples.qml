import QtQuick
import Kit

// A developer's panel of the backend package, which shows a game calling its modules:
// `holeshot --scene VornExamples`, signed in on VornSignIn first.
Item {
    id: root
    Script.type: "ExampleExecuter"

    property string lobbyScene: "VornLobby"

    anchors.fill: parent

    Backdrop { color2: "#2FB8FF" }
    Item { Script.type: "GameContext" }
    BackButton { id: backButton; x: 16; y: 120; onClicked: root.Script.call("BackToLobby") }

    Panel {
        anchors.centerIn: parent
        width: 620
        height: 380

        Column {
            anchors { fill: parent; margins: 32 }
            spacing: 18

            Heading { text: qsTr("Module examples") }
            ValueRow { id: playerID; icon: "account-card-details"; label: qsTr("Profile id"); textItem.font.pixelSize: 18 }
            Caption { text: qsTr("Experience for the player") }
            Row {
                spacing: Theme.gap

                Input { id: expInput; width: 330; icon: "star"; placeholder: qsTr("Amount, such as 150"); validator: IntValidator { bottom: 0 } }
                PrimaryButton { width: 210; text: qsTr("Add"); icon: "plus"; onClicked: root.Script.call("AddExpPoints") }
            }
            Caption { text: qsTr("Experience for the player's clan") }
            Row {
                spacing: Theme.gap

                Input { id: clanExpInput; width: 330; icon: "shield"; placeholder: qsTr("Amount, such as 150"); validator: IntValidator { bottom: 0 } }
                SecondaryButton { width: 210; text: qsTr("Add to clan"); icon: "plus"; onClicked: root.Script.call("AddClanExpPoints") }
            }
        }
    }
}
