import QtQuick
import Kit

// The backend package's own sign-in, in front of its lobby: `holeshot --scene VornSignIn`. Its
// windows, the background and the forms, are made over the scene by the window manager.
Item {
    Script.type: "AuthContext"

    property string lobbyScene: "VornLobby"

    anchors.fill: parent
}
