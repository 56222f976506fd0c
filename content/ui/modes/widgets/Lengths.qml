pragma Singleton
import QtQuick

// The race lengths, in the order of RaceLength.
QtObject {
    readonly property var names: [qsTr("1/8 mile"), qsTr("1/4 mile"), qsTr("1/2 mile"), qsTr("1 mile")]
}
