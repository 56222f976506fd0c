import QtQuick
import Kit
import "../customisation"

BoothScreen {
    component Category: CardButton {
        id: tile

        property string designType
        property string glyph
        property string label
        readonly property Item normalObj: open
        readonly property Item unlockObj: lock

        Script.type: "SelectPaintCategoryButton"
        objectName: `category${designType}`
        width: 104
        height: 116

        Icon { x: 28; y: 20; size: 48; name: tile.glyph; color: open.visible ? Theme.text : Theme.steel }
        Heading {
            x: 6; y: 76
            width: parent.width - 12
            text: tile.label
            color: open.visible ? Theme.text : Theme.steel
            font.pixelSize: 18
            horizontalAlignment: Text.AlignHCenter
        }
        Plate { id: open; x: 30; y: parent.height - 9; width: 44; height: 4; slant: 2; color: Theme.accent }
        Icon { id: lock; x: parent.width - 26; y: 7; size: 18; name: "lock"; color: Theme.coins }
    }

    Script.type: "SelectPaintCategoryScreen"
    viewCategory: "Paint"
    viewName: "Select_Paint_Category"
    title: qsTr("Paint shop")
    subtitle: qsTr("Make it yours")

    Row {
        id: helpers
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: Theme.margin }
        spacing: 8

        Category { designType: "Body"; glyph: "spray"; label: qsTr("Body") }
        Category { designType: "Wheels"; glyph: "camera-iris"; label: qsTr("Wheels") }
        Category { designType: "Brakes"; glyph: "disk"; label: qsTr("Brakes") }
        Category { designType: "Trim"; glyph: "brush"; label: qsTr("Trim") }
        Category { designType: "GlassWindow"; glyph: "brightness-6"; label: qsTr("Windows") }
        Category { designType: "PlateNumber"; glyph: "numeric"; label: qsTr("Plate") }
        Category { designType: "NOS"; glyph: "fire"; label: qsTr("Nitro") }
        Category { designType: "LightTrail"; glyph: "meteor"; label: qsTr("Trails") }
        Category { designType: "WheelParticle"; glyph: "cloud"; label: qsTr("Smoke") }
        Category { designType: "Lights"; glyph: "spotlight-beam"; label: qsTr("Lights") }
        Category { designType: "Neon"; glyph: "led-on"; label: qsTr("Neon") }
    }
}
