import QtQuick
import Kit

// Darkens the top and the foot of the 3D stage, so that titles and cards stand out from it.
Rectangle {
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0.15; color: Theme.alpha(Theme.night, 0.85) }
        GradientStop { position: 0.34; color: Theme.alpha(Theme.night, 0) }
        GradientStop { position: 0.6; color: Theme.alpha(Theme.night, 0) }
        GradientStop { position: 1; color: Theme.alpha(Theme.night, 0.85) }
    }
}
