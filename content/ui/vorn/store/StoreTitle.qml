import QtQuick
import Kit

// The tab of one store.
TabButton {
    Script.type: "BraskButton, StoreTitle"

    property color activeColor: Theme.text
    property color disableColor: Theme.steel
    readonly property Item title: textItem

    checkable: true
}
