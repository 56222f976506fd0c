import QtQuick
import Kit

// The paint shop: its categories, a screen for each, and the picker that they share.
Item {
    readonly property real coveredRight: pickerView.visible ? (pickerView.width + Theme.margin) * pickerView.reveal : 0

    component ColorPage: DesignPage { colorPicker: pickerView.picker }
    component FootPanel: Section {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: Theme.margin }
        width: 560
    }

    anchors.fill: parent

    PaintCategories {}
    BodyPage { colorPicker: pickerView.picker }

    ColorPage {
        Script.type: "WheelsScreen"
        viewName: "Paint_Wheels"
        title: qsTr("Wheels")
        subtitle: qsTr("The color of the rims")
    }
    ColorPage {
        Script.type: "BrakesScreen"
        viewName: "Paint_Brakes"
        title: qsTr("Brakes")
        subtitle: qsTr("The color of the calipers")
    }
    ColorPage {
        Script.type: "TrimScreen"
        viewName: "Paint_Trim"
        title: qsTr("Trim")
        subtitle: qsTr("Mirrors, spoilers and stripes")

        ColorTabs { id: colorButtons; first: qsTr("Details"); second: qsTr("Stripes") }
    }
    ColorPage {
        Script.type: "NitroScreen"
        viewName: "Paint_Nitro"
        title: qsTr("Nitro")
        subtitle: qsTr("The color of the flames")
    }
    ColorPage {
        Script.type: "LightTrailScreen"
        viewName: "Paint_LightTrail"
        title: qsTr("Light trails")
        subtitle: qsTr("What your rivals see of you")
    }
    ColorPage {
        Script.type: "WheelParticleScreen"
        viewName: "Paint_WheelParticle"
        title: qsTr("Wheel smoke")
        subtitle: qsTr("The color of a burnout")
    }

    DesignPage {
        Script.type: "GlassWindowScreen"
        viewName: "Wind_Screen"
        title: qsTr("Windows")
        subtitle: qsTr("From blacked out to clear")

        FootPanel {
            spacing: 0

            Heading { id: sliderValueText; font.pixelSize: 22 }
            Slider { id: slider; width: parent.width; stepSize: 0.01 }
        }
    }
    DesignPage {
        Script.type: "PlateNumberScreen"
        viewName: "PlateNumber_Screen"
        title: qsTr("Plate")
        subtitle: qsTr("Up to ten characters")

        FootPanel {
            Input {
                id: inputField
                width: parent.width
                height: 64
                icon: "pencil"
                placeholder: qsTr("Your plate")
                maximumLength: 10
                font { family: Theme.dialFont; pixelSize: 34; bold: true }
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    ShelfPage {
        readonly property Item stickerButtons: lightsStickers

        Script.type: "LightsScreen"
        viewName: "Paint_Lights"
        title: qsTr("Lights")
        subtitle: qsTr("The emblem that greets you at the door")

        Repeater {
            id: lightsStickers
            model: [qsTr("Plain"), qsTr("Bolt"), qsTr("Flame"), qsTr("Star"), qsTr("Skull"),
                    qsTr("Chevrons"), qsTr("Heart"), qsTr("Crown")]

            StickerButton { label: modelData; sticker: `Cars/Lights/${index}` }
        }
    }
    ShelfPage {
        readonly property Item stickerButtons: neonStickers

        Script.type: "NeonScreen"
        viewName: "Paint_Neon"
        title: qsTr("Neon")
        subtitle: qsTr("A glow under the sills")
        colorPicker: pickerView.picker

        Repeater {
            id: neonStickers
            model: [qsTr("None"), qsTr("Your color"), qsTr("Rainbow"), qsTr("Ember"), qsTr("Ice"),
                    qsTr("Midnight"), qsTr("Toxic"), qsTr("Pursuit")]

            StickerButton { label: modelData; sticker: index > 0 ? `Cars/Neon/${index}` : "" }
        }
    }

    PickerView { id: pickerView }
}
