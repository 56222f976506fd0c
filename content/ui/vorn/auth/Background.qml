import QtQuick
import Kit

// Behind the sign-in forms: the night street and the game's mark.
Item {
    anchors.fill: parent

    Backdrop { color2: "#2FB8FF" }
    Picture {
        anchors.fill: parent
        picture: "Tiles/Online"
        fit: Picture.Cover
        opacity: 0.3
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#00000000" }
            GradientStop { position: 1; color: "#E00B0E14" }
        }
    }
}
