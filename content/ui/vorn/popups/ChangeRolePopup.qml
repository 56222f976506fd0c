import QtQuick
import Kit

// The role of a clan member, picked from the clan's roles.
PackagePopup {
    Script.type: "ChangeRolePopup"
    closeOperation: "NoHandler"
    title: qsTr("Change role")
    frameWidth: 560
    actions: [
        SecondaryButton { width: 180; text: qsTr("Cancel"); soundType: "ClickCancel"; onClicked: Script.call("NoHandler") },
        PrimaryButton { width: 180; icon: "check"; text: qsTr("Apply"); onClicked: Script.call("SaveHandler") }
    ]

    Caption { text: qsTr("Role"); color: Theme.steel }
    Dropdown { id: roleDropdown; width: parent.width }
}
