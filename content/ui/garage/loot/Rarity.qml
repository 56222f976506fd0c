pragma Singleton
import QtQuick

// The colours of common, uncommon, rare and legendary things.
QtObject {
    readonly property var colors: ["#8A94A6", "#3DDC84", "#35B6FF", "#FFC233"]
}
