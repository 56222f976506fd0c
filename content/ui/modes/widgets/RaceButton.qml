import QtQuick
import Kit

// Starts a race. The mode plays the sound, once it has let the car in.
PrimaryButton {
    implicitWidth: 260
    implicitHeight: 64
    text: qsTr("Race")
    icon: "flag-checkered"
    font.pixelSize: 30
    soundType: "None"
}
