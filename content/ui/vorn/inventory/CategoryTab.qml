import QtQuick
import Kit

// A tab of the inventory that stands for one item category.
TabButton {
    Script.type: "BraskButton, CategoryTab"
    checkable: true
}
