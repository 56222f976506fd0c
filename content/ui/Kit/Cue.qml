import QtQuick
import Kit

// A moment of the Clip that it is declared in, `at` seconds from its start.
QtObject {
    property real at: 0

    signal reached()
}
