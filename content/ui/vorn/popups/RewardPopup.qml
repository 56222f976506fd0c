import QtQuick
import Kit
import vorn.widgets

// What a reward holds, as icons.
PackagePopup {
    Script.type: "RewardPopup"
    closeOperation: "OnOk"
    title: qsTr("Rewards")
    accent: Theme.good
    frameWidth: 820
    actions: [PrimaryButton { width: 200; text: qsTr("OK"); onClicked: Script.call("OnOk") }]

    RewardRow { width: parent.width }
}
