import QtQuick
import Kit

// A view that covers its parent and draws nothing itself. Hidden until it is shown.
View {
    property string soundTypeIn: "None"
    property string soundTypeOut: "None"

    anchors.fill: parent
    visible: false
}
