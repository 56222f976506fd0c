import QtQuick
import Kit

// A popup of the package. It shows as soon as it is made; its close button and Escape run
// `closeOperation` on its component, which closes it.
Popup {
    id: root

    property string closeOperation

    visible: true

    Connections {
        target: root.closeButton
        function onClicked() { root.Script.call(root.closeOperation) }
    }
}
