import QtQuick
import Kit

// The ticks and figures of a rev counter that ends at so many thousand rpm. Only the scale in use
// is built.
Item {
    id: root

    property int thousands
    property real startAngle
    readonly property string type: `RPM_${thousands}000`
    readonly property Item containerTexts: marks

    anchors.fill: parent

    Item {
        id: marks

        property bool used: false

        anchors.fill: parent
        visible: false
        onVisibleChanged: used = used || visible

        Repeater {
            model: marks.used ? 2 * root.thousands + 1 : 0

            Item {
                id: mark

                required property int index
                readonly property bool major: index % 2 === 0

                anchors.fill: parent
                rotation: root.startAngle * (1 - index / root.thousands)

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 22
                    width: mark.major ? 3 : 2
                    height: mark.major ? 13 : 7
                    antialiasing: true
                    color: mark.major ? Theme.text : Theme.steel
                }

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 40
                    visible: mark.major
                    rotation: -mark.rotation
                    text: mark.index / 2
                    font { family: Theme.dialFont; pixelSize: 22; weight: Font.Bold }
                }
            }
        }
    }
}
