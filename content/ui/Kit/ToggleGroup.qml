import QtQuick
import Kit

// Of the buttons that name it as their `group`, one is checked at a time.
Item {
    property bool allowSwitchOff: false
}
