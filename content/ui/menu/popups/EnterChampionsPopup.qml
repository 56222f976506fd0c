import QtQuick
import Kit
import menu

PicturePopup {
    Script.type: "EnterChampionsPopup"

    viewName: "EnterChampionsPopup"
    title: qsTr("Championship")
    accent: Theme.warning
    picture: "Items/Trophy"
    question: qsTr("Eight racers, three knockout rounds. Entry takes one ticket, and the fuel and wear of all three races.")
    cancelText: qsTr("Not now")
    actionText: qsTr("Enter")

    Amount { id: avaibleTicketsText; size: 28; picture: "Prizes/ChampionshipTickets"; color: Theme.text }
}
