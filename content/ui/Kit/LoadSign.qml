import QtQuick
import Kit

// Stands in the place of content read from the server while it cannot show: the waiting sign
// until the first answer comes, and a short line once the read has failed.
Item {
    id: root

    // "waiting" or "failed" show; anything else leaves the place to the content.
    property string load
    property string failedText: qsTr("Couldn't load this. Try again later.")

    anchors.fill: parent
    visible: load === "waiting" || load === "failed"

    Spinner {
        objectName: "loadingSign"
        anchors.centerIn: parent
        width: 56
        height: 56
        visible: root.load === "waiting"
    }
    Item {
        objectName: "loadFailedLine"
        anchors.fill: parent
        visible: root.load === "failed"

        EmptyState { icon: "cloud-outline-off"; text: root.failedText }
    }
}
