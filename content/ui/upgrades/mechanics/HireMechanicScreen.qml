import QtQuick
import Kit
import "../shop"

Page {
    Script.type: "HireMechanicScreen"

    viewCategory: "Upgrade"
    viewName: "HireMechanicScreen"
    title: qsTr("Hire a mechanic")
    subtitle: qsTr("You set the budget, he picks the parts")
    z: 1

    Row {
        anchors.centerIn: parent
        spacing: Theme.margin

        Repeater {
            id: buttons
            model: [
                { name: "Turbo Tom", trade: qsTr("Tires and chassis"), accent: Theme.info,
                  text: qsTr("Finds grip and strips weight. He leaves the choice of rims to you.") },
                { name: "Nitro Nick", trade: qsTr("Gearbox"), accent: Theme.warning,
                  text: qsTr("Fits stronger clutches and quicker shifters. Your gear set stays as it is.") },
                { name: "Piston Pete", trade: qsTr("Engine"), accent: Theme.accent,
                  text: qsTr("Builds the engine and its forced induction, all but the bottom end and the nitro.") }
            ]

            CardButton {
                Script.type: "BraskButtonIndexEvent"
                width: 340
                height: 470

                PosterFace {
                    picture: "Mechanics/" + index
                    title: modelData.name
                    subtitle: modelData.trade
                    text: modelData.text
                    accent: modelData.accent
                }
                PrimaryButton {
                    x: 20
                    y: parent.height - height - 20
                    width: parent.width - 40
                    text: qsTr("Hire")
                    soundType: "None"
                    onClicked: parent.click()
                }
            }
        }
    }
}
